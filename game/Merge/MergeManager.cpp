/*
 * Opens the merge phase and sees it through to the dealing of contracts. ActivateMergePart shows
 * the canvas, makes the car item and the gun item, raises OnGameStarted and leaves a delayed
 * OnTutorialStarted running. The contracts wait on _tempObject, the starting item made last: once
 * that object is gone, DealContracts asks the injector for them. Meanwhile OnUpdate feeds the
 * phase's time into the level tally until a result is in.
 */
#include "game/Merge/MergeManager.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/Contracts/TaskInjector.h"
#include "game/Gameplay/Flow/CameraManager.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"

const eng::RunEvent<> MergeManager::OnGameStarted;
const eng::RunEvent<eng::RectTransform*, eng::RectTransform*> MergeManager::OnTutorialStarted;

namespace {
constexpr float kTutorialDelay = 0.1f;
}

void MergeManager::OnCreate() {
    RegisterKeeper(this);
}

// The phase runs from its opening to the level's result; the window that follows is no merging.
void MergeManager::OnUpdate() {
    const GameLoopManager* loop = GameLoopManager::Instance();
    if (!_open || (loop && loop->result() != GameLoopManager::Result::None)) return;
    const GridManager* grid = GridManager::Instance();
    // Without a board keeper the time still counts, but not as time with a full board.
    LevelTally::Get().AddMergeTime(eng::Time::deltaTime(), grid && grid->FreeSlotCount() == 0);
}

void MergeManager::ActivateMerge() {
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->SetGameplayCamera();
    else
        eng::Log::Error("MergeManager: no camera keeper to switch the battle camera on");
}

void MergeManager::ActivateMergePart() {
    _open = true;
    if (eng::GameObject* canvas = _mergeCanvas.Get())
        canvas->SetActive(true);
    else
        eng::Log::Error("MergeManager: no merge canvas to show");
    if (TaskInjector* injector = _taskInjector.Get()) injector->SetEnabled(true);
    // Car before gun: the car takes the earlier free slot, and _tempObject is left on the gun,
    // whose disappearance the contracts wait for.
    eng::Ref<eng::RectTransform> car = TempSpawnStarCarItems(_car);
    eng::Ref<eng::RectTransform> gun = TempSpawnStarCarItems(_weapon);
    OnGameStarted.Raise();
    // Refs are captured rather than raw pointers, so an item merged away during the 0.1 s arrives
    // as null.
    StartRoutine(Wait(kTutorialDelay, [car, gun] { OnTutorialStarted.Raise(car.Get(), gun.Get()); }));
}

eng::RectTransform* MergeManager::TempSpawnStarCarItems(const eng::Template* item) {
    eng::RectTransform* parent = spawnParent.Get();
    if (!item || !parent) {
        eng::Log::Error("MergeManager: a starting item needs its template and a spawn parent");
        return nullptr;
    }
    eng::GameObject* copy = item->Instantiate(parent->gameObject());
    copy->transform().SetLocalScale({1, 1, 1});
    if (auto* mergeable = copy->GetComponent<MergeableObject>()) {
        // Without a free slot the item waits unplaced under the spawn parent, still draggable.
        if (Slot* slot = FindFirstFreeSlot()) {
            mergeable->SetSlot(slot);
            copy->transform().SetParent(&slot->transform(), false);
            copy->transform().SetLocalPosition({});
            MergeableObject::TriggerSetted();
        }
    }
    // The waiting condition reads this member afresh, so a later item replaces an earlier one as
    // the object waited for.
    _tempObject = copy;
    StartRoutine(WaitForDestroy());
    return copy->GetComponent<eng::RectTransform>();
}

// Null for a missing board (logged) and for a full one (silent); the caller leaves the item
// unplaced either way.
Slot* MergeManager::FindFirstFreeSlot() const {
    GridManager* grid = GridManager::Instance();
    if (!grid) {
        eng::Log::Error("MergeManager: no board to put the starting items on");
        return nullptr;
    }
    return grid->FirstFreeSlot();
}

eng::Routine MergeManager::Wait(float duration, std::function<void()> c) {
    co_await eng::WaitSeconds{duration};
    if (c) c();
}

eng::Routine MergeManager::WaitForDestroy() {
    co_await eng::WaitUntil{[this] { return !_tempObject; }};
    DealContracts();
}

void MergeManager::DealContracts() {
    // Counted before the injector is looked up, so a request in a level without one shows in
    // ContractDeals too.
    ++_contractDeals;
    eng::Log::Info("MergeManager: the starting gun has left the board; the level's contracts are dealt");
    // The contract injector does the dealing; a level without one deals nothing.
    if (TaskInjector* injector = _taskInjector.Get())
        injector->InjectTasks();
    else
        eng::Log::Info("MergeManager: the level has no contract injector");
}
