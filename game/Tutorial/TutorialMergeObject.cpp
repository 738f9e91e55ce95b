/*
 * Looks for two board items of one kind and points them out with flying arrows. StartMergeCheck
 * launches CheckForMerge, which waits, asks FindPair for a pair and then either calls ShowHint or
 * hands over to the TutorialChest on the same object. ShowHint subscribes to
 * MergeableObject::OnMergeSuccess, and that event leads to StopHints, which removes the hint and
 * raises OnStepOver. ClearHint undoes everything ShowHint sets up, so it runs before a new hint,
 * at the end of the step and on destruction.
 */
#include "game/Tutorial/TutorialMergeObject.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/Tutorial/TutorialChest.h"

void TutorialMergeObject::StartMergeCheck() {
    // The flag is set only inside the routine, so the handle is tested as well. StopHints also
    // sets the flag, which turns later calls away while it stays set.
    if (isMergeCheckRunning || _check) return;
    _check = StartRoutine(CheckForMerge());
}

eng::Routine TutorialMergeObject::CheckForMerge() {
    isMergeCheckRunning = true;
    co_await eng::WaitRealSeconds{kCheckDelaySeconds};
    MergeableObject* first = nullptr;
    MergeableObject* second = nullptr;
    const bool found = FindPair(first, second);
    // Both guards are released before the result is acted on, so the tap that the popup asks for
    // can start a new check.
    _check = {};
    isMergeCheckRunning = false;
    if (found) {
        ShowHint(*first, *second);
        co_return;
    }
    if (auto* chest = GetComponent<TutorialChest>())
        chest->PauseGameAndShowPopup();
    else
        eng::Log::Warning("TutorialMergeObject: no pair on the board and no chest step to ask for a tap");
}

bool TutorialMergeObject::FindPair(MergeableObject*& first, MergeableObject*& second) {
    itemTypeGroups.clear();
    // The map iterates by key, not by board position, so the order in which kinds first appear is
    // kept separately. For slots holding A, B, B, A the order is A, B, and the pair is the A items
    // in slots 0 and 3, although the second B comes earlier than the second A.
    std::vector<MergeItemData::ItemType> order;
    GridManager* grid = GridManager::Instance();
    if (!grid || grid->Slots().empty()) {
        eng::Log::Info("TutorialMergeObject: there is no board to look at");
        return false;
    }
    for (const eng::Ref<Slot>& ref : grid->Slots()) {
        MergeableObject* item = ref ? ref->CurrentObject() : nullptr;
        // Empty slots, items without data and items about to be destroyed cannot take part in a
        // pair.
        if (!item || !item->ItemData() || item->gameObject()->IsDestroyPending()) continue;
        const MergeItemData::ItemType type = item->ItemData()->type;
        auto& group = itemTypeGroups[type];
        if (group.empty()) order.push_back(type);
        group.emplace_back(item);
    }
    for (MergeItemData::ItemType type : order) {
        const auto& group = itemTypeGroups[type];
        if (group.size() < 2) continue;
        first = group[0].Get();
        second = group[1].Get();
        return first && second;
    }
    return false;
}

// Clearing first removes the arrows and the subscription of an earlier hint. Without an arrow
// template no loop starts, but the merge is still listened for, so the step can end.
void TutorialMergeObject::ShowHint(MergeableObject& first, MergeableObject& second) {
    ClearHint();
    currentObj1 = &first;
    currentObj2 = &second;
    arrow1 = MakeArrow();
    arrow2 = MakeArrow();
    if (arrow1) _loop1 = StartRoutine(ArrowLoop(arrow1, currentObj1, currentObj2));
    if (arrow2) _loop2 = StartRoutine(ArrowLoop(arrow2, currentObj2, currentObj1));
    if (!_listening) MergeableObject::OnMergeSuccess.Add(this, &TutorialMergeObject::StopHints);
    _listening = true;
}

// The arrow is a new object under "parent"; ClearHint destroys it.
eng::GameObject* TutorialMergeObject::MakeArrow() {
    if (!arrowTemplate) {
        eng::Log::Warning("TutorialMergeObject: no arrow template; the pair is not shown");
        return nullptr;
    }
    return arrowTemplate->Instantiate(parent.Get());
}

// The arrow flies on real time, so it moves while the game is frozen; the pause between flights
// is game time and lasts only while the game runs.
eng::Routine TutorialMergeObject::ArrowLoop(eng::Ref<eng::GameObject> arrow, eng::Ref<MergeableObject> from,
                                            eng::Ref<MergeableObject> to) {
    const eng::Vec3 lift{0, kArrowLift, 0};
    while (from && to && arrow) {
        // Each flight starts over at "from" and reads both positions afresh, so a moved item is
        // followed from the next flight on. At the default settings a cycle is 0.6 s of flight and
        // 0.3 s hidden.
        arrow->transform().SetPosition(from->transform().position() + lift);
        co_await eng::Tweens::Move(arrow->transform(), to->transform().position() + lift, travelDuration)
            .SetEase(eng::Ease::InOutSine)
            .SetRealTime()
            .WaitForCompletion();
        // The arrow may have been destroyed during the flight, so it is tested after each wait.
        if (!arrow) break;
        // Hidden during the pause, the arrow is not seen jumping back: it is shown again and put
        // at the start with no wait between.
        arrow->SetActive(false);
        co_await eng::WaitSeconds{returnDelay};
        if (arrow) arrow->SetActive(true);
    }
    // An item of the pair has gone: its arrow has nothing to point at any more.
    if (arrow) arrow->SetActive(false);
}

// Any merge on the board ends the step, whether or not it took the hinted items.
void TutorialMergeObject::StopHints() {
    ClearHint();
    isMergeCheckRunning = true;
    // Keeps OnStepOver to a single raise.
    if (_over) return;
    _over = true;
    OnStepOver.Raise();
}

// The loops stop first, then each arrow's tween is killed before the arrow is destroyed, so
// nothing goes on moving a dead object. The _listening flag pairs each Remove with one Add, and
// with no hint up the call changes nothing.
void TutorialMergeObject::ClearHint() {
    if (_loop1) StopRoutine(_loop1);
    if (_loop2) StopRoutine(_loop2);
    _loop1 = _loop2 = {};
    for (eng::Ref<eng::GameObject>* arrow : {&arrow1, &arrow2}) {
        if (eng::GameObject* a = arrow->Get()) {
            eng::Tweens::Kill(a->transform());
            eng::Destroy(a);
        }
        *arrow = nullptr;
    }
    if (_listening) MergeableObject::OnMergeSuccess.Remove(this, &TutorialMergeObject::StopHints);
    _listening = false;
    currentObj1 = nullptr;
    currentObj2 = nullptr;
}

// The arrows live under "parent" and the merge event is static, so neither is sure to go away with
// this component.
void TutorialMergeObject::OnDestroyed() {
    ClearHint();
}

// "tutorial": "merge": the check, the hint with the slots of its pair, and whether the step is over.
void TutorialMergeObject::DumpSections(nlohmann::json& root) const {
    nlohmann::json& step = root["tutorial"]["merge"];
    step["checking"] = static_cast<bool>(_check);
    step["hinting"] = IsHinting();
    step["over"] = _over;
    // Can hold slots while "hinting" is false: without an arrow template the pair is still
    // remembered.
    nlohmann::json pair = nlohmann::json::array();
    for (const eng::Ref<MergeableObject>& item : {currentObj1, currentObj2})
        if (const GridManager* grid = GridManager::Instance(); grid && item)
            pair.push_back(grid->IndexOf(item->CurrentSlot()));
    step["pair"] = pair;
}
