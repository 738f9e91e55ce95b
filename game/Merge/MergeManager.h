#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"

namespace eng {
class RectTransform;
class Template;
} // namespace eng

class Slot;
class TaskInjector;

// The merge phase of a level. The board stays hidden while the route is drawn; once the route is
// handed over this opens it with one starting car item and one starting gun item, announces the
// start of the game and, a moment later, tells the merge hint where the two items are. The
// level's contracts are dealt only once the starting gun item has left the board, normally
// merged into the starting car.
class MergeManager : public eng::Component, public eng::SceneKeeper<MergeManager> {
public:
    // When the merge phase opens.
    static const eng::RunEvent<> OnGameStarted;
    // 0.1 s later, with the starting car item and the starting gun item (null when gone).
    static const eng::RunEvent<eng::RectTransform*, eng::RectTransform*> OnTutorialStarted;

    // The level's contract injector, switched on with the merge phase.
    eng::Ref<TaskInjector> _taskInjector;
    eng::Ref<eng::GameObject> _mergeCanvas;
    // Where the starting items are made.
    eng::Ref<eng::RectTransform> spawnParent;
    const eng::Template* _car = nullptr;
    const eng::Template* _weapon = nullptr;

    // Switches the battle camera over to the gameplay view.
    void ActivateMerge();
    // Opens the merge phase: the board, the starting items, the start of the game.
    void ActivateMergePart();

    // How many times the level's contracts were asked for since the merge phase opened.
    int ContractDeals() const { return _contractDeals; }

protected:
    void OnCreate() override;
    // Counts the open phase's time, and its time with a full board, into the level's tally.
    void OnUpdate() override;

private:
    eng::RectTransform* TempSpawnStarCarItems(const eng::Template* item);
    Slot* FindFirstFreeSlot() const;
    eng::Routine Wait(float duration, std::function<void()> c);
    eng::Routine WaitForDestroy();
    void DealContracts();

    // The starting item made last: the gun item once the phase is open.
    eng::Ref<eng::GameObject> _tempObject;
    int _contractDeals = 0;
    bool _open = false;
};
