/*
 * Turns one contract's completion event into item flights, removals and a final effect. Execute
 * picks the matching items and starts one tween for each. Each landing goes through Arrive, and
 * the one that brings the arrivals level with the total calls Finish. The counters and the
 * caller's callback sit in an Execution shared by the flights' closures, so overlapping hand-ins
 * keep separate counts.
 */
#include "game/Contracts/TaskExecutorBase.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/Contracts/BoardCensus.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"

void TaskExecutorBase::OnCreate() {
    // Paired with the removal in OnDestroyed; `_requirement` must stay the same in between, or the
    // removal would go to another contract's event.
    if (_requirement) _requirement->OnCompleted.Add(this, &TaskExecutorBase::OnTaskCompleted);
}

void TaskExecutorBase::OnDestroyed() {
    if (_requirement) _requirement->OnCompleted.Remove(this, &TaskExecutorBase::OnTaskCompleted);
}

void TaskExecutorBase::OnTaskCompleted(const TaskRequirement* requirement, eng::RectTransform* target,
                                       std::function<void()> onComplete) {
    if (requirement == _requirement) Execute(target, std::move(onComplete));
}

void TaskExecutorBase::Execute(eng::RectTransform* flyTarget, std::function<void()> onComplete) {
    // The callback is still called here, so the caller isn't left waiting for a hand-in that can't
    // run.
    if (!_requirement) {
        eng::Log::Error("TaskRequirement не назначен!");
        if (onComplete) onComplete();
        return;
    }
    auto run = std::make_shared<Execution>();
    run->onComplete = std::move(onComplete);
    std::vector<MergeableObject*> items = BoardCensus::Items();
    int missing = 0;
    for (const auto& entry : _requirement->requiredItems) {
        // Each entry searches from the last slot backwards; what it takes is gone for the next.
        int taken = 0;
        // Going backwards keeps the erase safe: only entries already looked at shift down. With a
        // count of 2 and matches at indices 1, 4 and 6, it takes 6, then 4, and leaves 1.
        for (int index = static_cast<int>(items.size()) - 1; index >= 0 && taken < entry.count; --index) {
            if (!TaskRequirement::Answers(entry, items[index]->ItemData())) continue;
            ++run->totalAnimations;
            // Without a target the item flies to where it already is, so it still goes through the
            // same timed arrival.
            const eng::Vec3 to = flyTarget ? flyTarget->transform().position() : items[index]->transform().position();
            Fly(*items[index], to, run);
            items.erase(items.begin() + index);
            ++taken;
        }
        missing += entry.count - taken;
    }
    if (missing > 0)
        eng::Log::Warning("TaskExecutor: the board was " + std::to_string(missing) + " item(s) short for \"" +
                          _requirement->taskName + "\"; the effect runs all the same");
    // With no flights nothing would ever reach Arrive, so the hand-in finishes at once, inside
    // this call.
    if (run->totalAnimations == 0) Finish(*run);
}

void TaskExecutorBase::Fly(MergeableObject& item, eng::Vec3 to, const std::shared_ptr<Execution>& run) {
    item.LockForHandIn();
    // Drawn over the board on its way; it keeps its slot until it arrives.
    if (GridManager* grid = GridManager::Instance(); grid && grid->DragRoot())
        item.transform().SetParent(&grid->DragRoot()->transform(), true);
    eng::Ref<MergeableObject> flying(&item);
    eng::Ref<TaskExecutorBase> self(this);
    const eng::Vec3 from = item.transform().position();
    // The flight answers to the executor, not to the item: nothing that happens to the item
    // can end it early and leave the hand-in waiting.
    eng::Tweens::To(
        [flying, from] {
            MergeableObject* m = flying.Get();
            return m ? m->transform().position() : from;
        },
        [flying](eng::Vec3 p) {
            if (MergeableObject* m = flying.Get()) m->transform().SetPosition(p);
        },
        to, kFlightSeconds)
        .SetEase(eng::Ease::InQuad)
        .SetTarget(this)
        .OnComplete([self, flying, run] {
            if (TaskExecutorBase* executor = self.Get()) executor->Arrive(flying, *run);
        });
}

void TaskExecutorBase::Arrive(const eng::Ref<MergeableObject>& item, Execution& run) {
    if (MergeableObject* m = item.Get()) {
        m->SetSlot(nullptr);
        eng::Destroy(m->gameObject());
    }
    // Counted even when the item vanished on its way; otherwise the total would never be reached.
    // With 3 flights, only the third arrival finishes the run.
    if (++run.animationsCompleted == run.totalAnimations) Finish(run);
}

void TaskExecutorBase::Finish(Execution& run) {
    // The callback follows as soon as OnExecuted returns, so an effect that goes on over later
    // frames isn't waited for.
    MergeableObject::TriggerSetted();
    OnExecuted();
    if (run.onComplete) run.onComplete();
}
