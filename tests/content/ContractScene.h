#pragma once
#include <string>

#include "content/Readers/ItemAssets.h"
#include "engine/math/Vec2.h"
#include "tests/support/EngineFixture.h"

class TaskAvailabilityController;
class TaskRequirement;

// The first level played from the menu to its merge phase (START, a loop drawn, GO); the
// starting gun merged into the starting car, which deals the level's contracts. With helpers for
// its board.
class ContractScene : public EngineFixture {
public:
    // The catalogue's contract of that title, or null.
    static const TaskRequirement* Titled(const std::string& title);

protected:
    using ItemType = MergeItemData::ItemType;

    ContractScene();
    // Puts the item into the first free slot, as the spawners do.
    void Put(ItemType type, int level);
    void Tap(eng::Vec2 at);
    // The contract put on the first button once the dealt offers have settled; null (a test
    // failure) when the button refuses it.
    TaskAvailabilityController* OfferOnFirstButton(const TaskRequirement& task);
    // Every item the contract asks for, put on the board.
    void PutItemsOf(const TaskRequirement& task);
    // A tap on the middle of the button.
    void TapButton(TaskAvailabilityController& button);
};
