/*
 * Runs one contract button through a cycle: pick a contract, offer it, hand it in, move the button
 * out and pick again. Board events lead to CheckTasksAvailability, which holds the offer against a
 * fresh BoardCensus and sets label colours, tappability and position. A tap goes through HandIn to
 * the contract's executor, whose callback reaches OnHandInDone for the payment and the next offer.
 * The state gates these paths: during a hand-in or a hide, refreshes, forced offers and board
 * checks return at once. The set of completed contracts is shared by all controllers through an
 * engine service.
 */
#include "game/Contracts/TaskAvailabilityController.h"

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Contracts/BoardCensus.h"
#include "game/Contracts/RequirementIcons.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Guns/GunTitles.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Merge/ItemTier.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeableObject.h"
#include "game/Shop/PlayerMoney.h"

namespace {

// The contracts handed in during the run, shared by every controller and never emptied, so a
// contract waiting for another sees it handed in during an earlier level too. A new run (a new
// engine) starts with none.
struct CompletedTaskSet : eng::EngineSystem {
    // Contracts are told apart by address, so two with the same title count separately.
    std::set<const TaskRequirement*> tasks;
};

// How much more likely a contract is offered the more of it the board already satisfies.
float WeightFactor(size_t satisfied, size_t entries) {
    // With three entries, none held gives 0.5, one held gives 1.0 and all three give 2.0. A
    // contract that asks for nothing also lands here, since its satisfied count is zero.
    if (satisfied == 0) return 0.5f;
    if (satisfied == 2) return 1.5f;
    if (satisfied == entries) return 2.0f;
    return 1.0f;
}

const char* StateName(TaskAvailabilityController::State state) {
    switch (state) {
    case TaskAvailabilityController::State::Idle: return "idle";
    case TaskAvailabilityController::State::Offered: return "offered";
    case TaskAvailabilityController::State::HandingIn: return "handingIn";
    case TaskAvailabilityController::State::Hiding: return "hiding";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new state is left out.
    return "idle";
}

} // namespace

std::set<const TaskRequirement*>& TaskAvailabilityController::_completedTasks() {
    return eng::Engine::Get().Service<CompletedTaskSet>().tasks;
}

bool TaskAvailabilityController::IsCompleted(const TaskRequirement* task) {
    // A null contract counts as not completed.
    return task && _completedTasks().count(task) > 0;
}

bool TaskAvailabilityController::IsDeployTask(const TaskRequirement& task) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It is case-sensitive, and renaming a contract can change how it is treated.
    return task.taskName.rfind("Deploy", 0) == 0;
}

bool TaskAvailabilityController::BaseHasFreeGunPoint() {
    PlayerBaseManager* base = PlayerBaseManager::Instance();
    // Without a base there is no free point, so deploy contracts are neither picked at random nor
    // accepted on a tap.
    return base && base->HasFreeSlot();
}

void TaskAvailabilityController::OnCreate() {
    _taskButton = GetComponent<eng::Button>();
    eng::RectTransform* rect = ButtonRect();
    if (!rect) return;
    // Nothing is offered yet: the button waits out of sight.
    _defaultButtonPos = rect->anchoredPosition();
    // The shown position has to be read before this move, because HiddenPosition is computed from
    // it: a shown y of 100 with an offset of -60 hides the button at 40.
    rect->SetAnchoredPosition(HiddenPosition());
    transform().SetLocalScale(_hiddenScale);
    SetTappable(false);
}

void TaskAvailabilityController::OnActivate() {
    ListenWhileActive(MergeableObject::IsSetted, &TaskAvailabilityController::CheckTasksAvailability);
    ListenWhileActive(MergeableObject::OnAvailabilityChanged, &TaskAvailabilityController::CheckTasksAvailability);
    ListenWhileActive(TaskRequirement::OnAnyTaskCompleted, &TaskAvailabilityController::OnExternalTaskCompleted);
    // This handler only notes the loss and blocks the tap; the offer itself is dropped by the next
    // CheckTasksAvailability.
    ListenWhileActive(MergeableObject::OnMergeableObjectChanged,
                      &TaskAvailabilityController::OnMergeableObjectChangedHandler);
    ListenWhileActive(GameLoopManager::OnLevelEnded, &TaskAvailabilityController::OnLevelEnded);
}

void TaskAvailabilityController::OnLevelEnded() {
    // Pays only for a hand-in still waiting for its executor. The flag is set before paying, so a
    // callback that arrives later finds the reward settled and OnHandInDone does not pay twice.
    if (_state != State::HandingIn || _handInPaid) return;
    _handInPaid = true;
    AddMoneyWithAnimation();
}

eng::RectTransform* TaskAvailabilityController::ButtonRect() const {
    return GetComponent<eng::RectTransform>();
}

eng::Button* TaskAvailabilityController::TaskButton() const {
    return _taskButton.Get();
}

const TaskRequirement* TaskAvailabilityController::CurrentTask() const {
    return _currentTask ? _currentTask->requirement : nullptr;
}

bool TaskAvailabilityController::IsTappable() const {
    eng::Button* button = _taskButton.Get();
    // Interactable alone is not enough: the state must be Offered as well, the same condition the
    // click handler tests first.
    return _state == State::Offered && button && button->interactable;
}

void TaskAvailabilityController::AddTask(const TaskRequirement* task) {
    if (!task) {
        eng::Log::Warning("TaskAvailabilityController: a missing contract was not added");
        return;
    }
    if (!HasTask(task)) _allTasks.push_back({task});
}

bool TaskAvailabilityController::HasTask(const TaskRequirement* task) const {
    return task && std::any_of(_allTasks.begin(), _allTasks.end(),
                               [task](const TaskEntry& e) { return e.requirement == task; });
}

void TaskAvailabilityController::RemoveEntry(const TaskEntry& entry) {
    auto it = std::find(_allTasks.begin(), _allTasks.end(), entry);
    // A contract no longer on the list is quietly ignored. Only the first match goes, and the
    // order of the rest is kept, which matters to searches that take the first fitting entry.
    if (it != _allTasks.end()) _allTasks.erase(it);
}

void TaskAvailabilityController::RefreshTasks() {
    // A hand-in and a hide each end in a refresh of their own.
    if (_state == State::HandingIn || _state == State::Hiding) return;
    // The queue is emptied as it is read, so a queued contract gets one chance: if it cannot be
    // shown now, the random pick takes over and it is not tried again.
    const TaskRequirement* queued = std::exchange(_queuedPriorityTask, nullptr);
    // A deploy queued while a gun point was free waits in vain once the base is full.
    if (queued && (!IsDeployTask(*queued) || BaseHasFreeGunPoint()) && TryForceSetTask(queued)) return;
    PickRandomTask();
}

bool TaskAvailabilityController::TryForceSetTask(const TaskRequirement* task) {
    if (_state == State::HandingIn || _state == State::Hiding) return false;
    if (!HasTask(task)) return false;
    // The checks above skip chance and dependency, but ShowTask ends in a board check, so a deploy
    // forced while no gun point is free is dropped again straight away.
    ShowTask({task});
    return true;
}

std::vector<TaskAvailabilityController::Candidate> TaskAvailabilityController::RandomCandidates() const {
    std::vector<Candidate> candidates;
    if (_allTasks.empty()) return candidates;
    const BoardCensus census = BoardCensus::Take();
    const bool gunPointFree = BaseHasFreeGunPoint();
    for (const TaskEntry& entry : _allTasks) {
        const TaskRequirement* r = entry.requirement;
        if (!r) continue;
        // A dependent contract with no prerequisite set never passes, because IsCompleted is false
        // for null.
        if (r->isDependent && !IsCompleted(r->prerequisiteTask)) continue;
        // Chances below 1 keep a contract out of the random pick altogether; TryForceSetTask can
        // still offer it.
        if (r->dropChance < 1) continue;
        if (IsDeployTask(*r) && !gunPointFree) continue;
        // Each entry is held against the whole board here; entries do not use up items.
        const size_t satisfied = std::count_if(r->requiredItems.begin(), r->requiredItems.end(),
                                               [&](const auto& item) { return census.Holds(item); });
        // The board's factor multiplies the contract's own chance: a chance of 10 with three of
        // three entries held weighs 2.0 × 10 = 20.
        candidates.push_back({entry, WeightFactor(satisfied, r->requiredItems.size()) * r->dropChance});
    }
    return candidates;
}

void TaskAvailabilityController::PickRandomTask() {
    const std::vector<Candidate> candidates = RandomCandidates();
    if (candidates.empty()) {
        GoIdle();
        return;
    }
    float sum = 0;
    for (const Candidate& c : candidates) sum += c.weight;
    // Each candidate owns a stretch of the line from 0 to the sum, as long as its weight. With
    // weights 20 and 5, a draw of 22 passes the first running sum, 20, and falls within the
    // second, 25, so the second contract is shown.
    const float x = eng::Random::Range(0.0f, sum);
    float running = 0;
    for (const Candidate& c : candidates) {
        running += c.weight;
        if (x <= running) {
            ShowTask(c.entry);
            return;
        }
    }
    // Rounding may leave the draw a hair above the last running sum.
    ShowTask(candidates.back().entry);
}

void TaskAvailabilityController::GoIdle() {
    // The offer and the state are cleared together, because OnExternalTaskCompleted wakes the
    // button only when both say that nothing is offered.
    _currentTask.reset();
    _state = State::Idle;
    ClearIcons();
    SetTappable(false);
    AnimateButtonState(false);
}

void TaskAvailabilityController::ShowTask(const TaskEntry& entry) {
    _currentTask = entry;
    _state = State::Offered;
    // A loss noted for the previous offer must not carry over, or the check at the end of this
    // method would drop the new offer at once.
    lostRequiredItem = false;
    if (eng::Button* button = _taskButton.Get()) {
        // The same button serves offer after offer. Without this the handler would be added again
        // each time and a single tap would run it repeatedly. It also removes listeners that other
        // code has put on this button.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &TaskAvailabilityController::OnTaskButtonClicked);
    }
    UpdateTaskUI();
    CheckTasksAvailability();
}

void TaskAvailabilityController::UpdateTaskUI() {
    // Icons, labels and counts of the last offer go before the early return below, so a button
    // without an icon parent or template keeps no stale labels for ColourLabel to write to. The
    // current contract must already be set.
    ClearIcons();
    _requirementTexts.clear();
    _requirementCounts.clear();
    const TaskRequirement& task = *_currentTask->requirement;
    if (eng::Text* title = _taskNameText.Get()) title->text = task.taskName;
    if (eng::Image* icon = _taskIconImage.Get()) icon->sprite = task.taskIcon;
    eng::RectTransform* parent = _iconParent.Get();
    if (!parent || !_iconTemplate) return;
    // Kept in step with the entries, so each colour lands on its own count.
    _requirementTexts = RequirementIcons::Show(*parent, *_iconTemplate, task);
    for (const auto& entry : task.requiredItems) _requirementCounts.push_back(entry.count);
}

void TaskAvailabilityController::ClearIcons() {
    if (eng::RectTransform* parent = _iconParent.Get()) RequirementIcons::Clear(*parent);
}

void TaskAvailabilityController::ColourLabel(size_t index, bool satisfied) {
    // When no icons were built the label list is empty, so the board check can call this for each
    // entry without harm.
    if (index >= _requirementTexts.size()) return;
    eng::Text* label = _requirementTexts[index].Get();
    if (!label) return;
    label->color = satisfied ? _sufficientColor : _normalColor;
    // A single item has no count to colour: a tick says the board holds it.
    const int count = index < _requirementCounts.size() ? _requirementCounts[index] : 1;
    if (count <= 1) label->text = satisfied ? "\u2713" : "";
}

void TaskAvailabilityController::SetTappable(bool tappable) {
    if (eng::Button* button = _taskButton.Get()) button->interactable = tappable;
}

void TaskAvailabilityController::CheckTasksAvailability() {
    // The button belongs to the hand-in, or is on its way out to the next offer.
    if (_state == State::HandingIn || _state == State::Hiding) return;
    if (!_currentTask) {
        SetTappable(false);
        AnimateButtonState(false);
        return;
    }
    const TaskRequirement& task = *_currentTask->requirement;
    // One flag per required entry, in the contract's order, which is what lets the index also find
    // the label in ColourLabel.
    const std::vector<bool> held = BoardCensus::Take().HeldEntries(task);
    bool ready = true;
    // The loop does not stop at the first missing entry, since each label needs its colour. With
    // no entries at all, ready stays true.
    for (size_t i = 0; i < held.size(); ++i) {
        ColourLabel(i, held[i]);
        ready = ready && held[i];
    }
    // An item the offer needed went into a car, or the base has no point left for the gun:
    // the offer is dropped and the next one picked.
    if (lostRequiredItem || (IsDeployTask(task) && !BaseHasFreeGunPoint())) {
        lostRequiredItem = false;
        SetTappable(false);
        HideAndRefreshTask();
        return;
    }
    // An offer that is not ready stays in view with its colours but cannot be tapped; only a
    // missing offer moves the button out.
    SetTappable(ready);
    AnimateButtonState(true);
}

void TaskAvailabilityController::AnimateButtonState(bool active) {
    eng::RectTransform* rect = ButtonRect();
    if (!rect) return;
    if (_defaultButtonPos.SqrLength() < 1e-10f) _defaultButtonPos = rect->anchoredPosition();
    const eng::Vec2 position = active ? _defaultButtonPos : HiddenPosition();
    const eng::Vec3 scale = active ? _shownScale : _hiddenScale;
    // A new check can come while the button is still moving. The old sequence is stopped first so
    // that two do not pull at the same position and scale; the new one starts from wherever the
    // button is.
    _buttonTween.Kill();
    _buttonTween = eng::Tweens::NewSequence();
    _buttonTween.Append(eng::Tweens::AnchorPos(*rect, position, _animationDuration).SetEase(eng::Ease::OutQuad))
        .Join(eng::Tweens::Scale(transform(), scale, _scaleDuration).SetEase(eng::Ease::OutBack));
    _buttonTween.SetRealTime();
}

void TaskAvailabilityController::HideAndRefreshTask() {
    // The state is set before anything else so that board events during the animation cannot start
    // another one over it. FinishHiding is the way out of this state.
    _state = State::Hiding;
    SetTappable(false);
    eng::RectTransform* rect = ButtonRect();
    if (!rect) {
        // With nothing to animate, the next offer is chosen within this call, so callers must have
        // queued any priority contract beforehand.
        FinishHiding();
        return;
    }
    _buttonTween.Kill();
    _buttonTween = eng::Tweens::NewSequence();
    _buttonTween.Append(eng::Tweens::AnchorPos(*rect, HiddenPosition(), _animationDuration).SetEase(eng::Ease::InQuad))
        .Join(eng::Tweens::Scale(transform(), _hiddenScale, _scaleDuration).SetEase(eng::Ease::InBack));
    // The tween may outlast the controller, so the callback holds a Ref and checks it rather than
    // capturing this.
    eng::Ref<TaskAvailabilityController> self(this);
    _buttonTween.SetRealTime().OnComplete([self] {
        if (TaskAvailabilityController* controller = self.Get()) controller->FinishHiding();
    });
}

void TaskAvailabilityController::FinishHiding() {
    // Idle has to come first: RefreshTasks returns at once while the state is Hiding, and the
    // button would stay without an offer.
    _state = State::Idle;
    RefreshTasks();
}

void TaskAvailabilityController::OnTaskButtonClicked() {
    if (_state != State::Offered || !_currentTask) return;
    const TaskRequirement& task = *_currentTask->requirement;
    // The button may still show ready for a moment after the board changed: what is paid for
    // must be on the board at the tap.
    if (!BoardCensus::Take().Satisfies(task) || (IsDeployTask(task) && !BaseHasFreeGunPoint())) {
        eng::Log::Info("TaskAvailabilityController: \"" + task.taskName + "\" is not ready; the tap is refused");
        // Brings colours and tappability back in line with the board, and drops the offer if a
        // deploy has lost its gun point.
        CheckTasksAvailability();
        return;
    }
    if (!task.HasExecutor()) {
        SetAside(task);
        return;
    }
    HandIn(task);
}

void TaskAvailabilityController::SetAside(const TaskRequirement& task) {
    // Nothing would carry the contract out and call back: it is neither counted nor paid, and
    // this button stops offering it.
    eng::Log::Error("TaskAvailabilityController: no executor carries out \"" + task.taskName +
                    "\"; the contract is set aside");
    RemoveEntry(*_currentTask);
    HideAndRefreshTask();
}

void TaskAvailabilityController::HandIn(const TaskRequirement& task) {
    // A copy, because the callback needs the entry after the list has lost it and after the
    // current offer may have changed.
    const TaskEntry finished = *_currentTask;
    // Recorded before the executor runs, so a contract waiting for this one is already unlocked
    // when other controllers pick during the hand-in.
    _completedTasks().insert(&task);
    RemoveEntry(finished);
    // State and paid flag are set before Completed is called, so they are right even if the
    // callback comes back within that call.
    _state = State::HandingIn;
    _handInPaid = false;
    SetTappable(false);
    // However many executors answer, the hand-in completes once.
    auto done = std::make_shared<bool>(false);
    eng::Ref<TaskAvailabilityController> self(this);
    task.Completed(ButtonRect(), [self, finished, done] {
        if (*done) return;
        *done = true;
        if (TaskAvailabilityController* controller = self.Get()) controller->OnHandInDone(finished);
    });
}

void TaskAvailabilityController::OnHandInDone(const TaskEntry& finished) {
    // Must run before the hide, which may refresh immediately and would then miss the deploy
    // queued here.
    TryAutoSetInstallWeaponTask();
    HideAndRefreshTask();
    if (!_handInPaid) AddMoneyWithAnimation();
    _handInPaid = false;
    // HandIn took the contract off the list; a repeatable one returns after kRepeatDelay, so the
    // offer chosen in the meantime is usually a different one.
    if (finished.requirement->isRepeated) StartRoutine(DelayedReAddTask(finished));
}

void TaskAvailabilityController::TryAutoSetInstallWeaponTask() {
    // With no free point the method leaves the queue as it was; RefreshTasks tests the gun point
    // again before using it.
    if (!BaseHasFreeGunPoint()) return;
    std::vector<int> levels;
    for (MergeableObject* item : BoardCensus::Items()) {
        const MergeItemData* data = item->ItemData();
        // Several guns of one level lead to the same contract title, so each level is kept once,
        // in the order the board lists them.
        if (data->type == MergeItemData::ItemType::Weapon &&
            std::find(levels.begin(), levels.end(), data->level) == levels.end())
            levels.push_back(data->level);
    }
    for (int level : levels) {
        const std::string title = GunTitles::DeployTitle(level);
        if (title.empty()) continue;
        for (const TaskEntry& entry : _allTasks)
            if (entry.requirement && entry.requirement->taskName == title) {
                // The first level with a listed contract wins. If the board yields levels 3, 1 and
                // only level 1 has its deploy contract on the list, that one is queued.
                _queuedPriorityTask = entry.requirement;
                return;
            }
    }
    // No gun on the board matches a listed deploy, so an earlier choice is forgotten too.
    _queuedPriorityTask = nullptr;
}

void TaskAvailabilityController::AddMoneyWithAnimation() {
    eng::RectTransform* canvas = canvasTransform.Get();
    eng::RectTransform* target = targetUI.Get();
    // Without the icon and where it flies the money is paid at once rather than lost.
    if (!diamondTemplate || !canvas || !target) {
        PayReward();
        return;
    }
    eng::GameObject* icon = diamondTemplate->Instantiate(canvas->gameObject());
    // The icon starts at the button's place, which is read now; the button may already be moving
    // out while the icon flies.
    icon->transform().SetPosition(transform().position());
    eng::Ref<TaskAvailabilityController> self(this);
    // Controller and icon can disappear independently during the flight, so each is held by its
    // own Ref and checked on landing.
    eng::Ref<eng::GameObject> flying(icon);
    // In real time: a reward under way when the level ends still lands, behind the stopped battle,
    // and the result window counts it in.
    eng::Tweens::Move(icon->transform(), target->transform().position(), kRewardFlightSeconds)
        .SetEase(eng::Ease::InOutQuad)
        .SetRealTime()
        .OnComplete([self, flying] {
            if (TaskAvailabilityController* controller = self.Get()) controller->PayReward();
            if (eng::GameObject* g = flying.Get()) eng::Destroy(g);
        });
}

void TaskAvailabilityController::PayReward() {
    if (PlayerMoney* money = PlayerMoney::Instance())
        money->AddMoneyInGame(moneyPlus);
    else
        eng::Log::Warning("TaskAvailabilityController: no money keeper; the contract's reward is not paid");
    // The level's own total is kept by the game loop, apart from the player's balance, so the
    // reward is reported to both.
    if (GameLoopManager* loop = GameLoopManager::Instance()) loop->AddOnLevel(moneyPlus);
}

// The entry is taken by value because the routine outlives its caller: a reference would dangle
// after the wait.
eng::Routine TaskAvailabilityController::DelayedReAddTask(TaskEntry task) {
    co_await eng::WaitSeconds{kRepeatDelay};
    _allTasks.push_back(task);
    // A button left with nothing to offer takes the returning contract at once.
    if (_state == State::Idle) RefreshTasks();
}

void TaskAvailabilityController::OnExternalTaskCompleted(const TaskRequirement*) {
    // A button with no offer may hold contracts that were waiting for the one just completed, so
    // it picks again. A button already offering something keeps its offer.
    if (_state == State::Idle && !_currentTask && !_allTasks.empty()) RefreshTasks();
}

void TaskAvailabilityController::OnMergeableObjectChangedHandler(MergeableObject* changedObj) {
    if (_state != State::Offered || !_currentTask || !changedObj) return;
    const auto& items = _currentTask->requirement->requiredItems;
    // Only an item that answers one of the offer's entries counts as a loss; other items leave the
    // offer alone.
    if (std::any_of(items.begin(), items.end(),
                    [&](const auto& entry) { return TaskRequirement::Answers(entry, changedObj->ItemData()); })) {
        lostRequiredItem = true;
        SetTappable(false);
    }
}

nlohmann::json TaskAvailabilityController::Describe() const {
    const TaskRequirement* task = CurrentTask();
    nlohmann::json items = nlohmann::json::array();
    if (task) {
        // A single census serves the whole list, so the counts all describe the same moment.
        const BoardCensus census = BoardCensus::Take();
        for (const auto& entry : task->requiredItems) {
            // An entry without an item is left out, so this array can be shorter than the
            // contract's own list.
            if (!entry.item) continue;
            items.push_back({{"type", MergeItemData::TypeName(entry.item->type)},
                             {"level", entry.item->level},
                             {"count", entry.count},
                             {"onBoard", census.Count(entry.item)},
                             {"tier", ItemTier::Hex(entry.item->level)}});
        }
    }
    eng::RectTransform* rect = ButtonRect();
    // The centre is the point to tap. Without a rect, both the point and the area are default
    // values.
    const eng::Vec2 screen = rect ? rect->ScreenRect().center() : eng::Vec2{};
    const eng::Rect area = rect ? rect->ScreenRect() : eng::Rect{};
    return {{"title", task ? nlohmann::json(task->taskName) : nlohmann::json(nullptr)},
            {"state", StateName(_state)},
            {"ready", IsTappable()},
            {"items", items},
            {"shown", ShownIcons()},
            {"screen", {screen.x, screen.y}},
            {"rect", {area.x, area.y, area.width, area.height}}};
}

nlohmann::json TaskAvailabilityController::ShownIcons() const {
    // What the button's required-item icons read: the level on its badge and the count.
    eng::RectTransform* parent = _iconParent.Get();
    return parent ? RequirementIcons::Describe(*parent) : nlohmann::json::array();
}
