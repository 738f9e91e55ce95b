#pragma once
#include "engine/core/EngineSystem.h"

// What the player did in the running level, counted where it happens and reported in the state
// dump's "battle" section (`tally`), so a run can be judged without watching it. It starts
// again at zero when a level loads.
class LevelTally final : public eng::EngineSystem {
public:
    static LevelTally& Get();

    // Cars sent out from the board (a gun merged into a car), not their returns after a loss.
    int carsMade = 0;
    // Two equal items merged into the next level.
    int merges = 0;
    // Chests tapped until their last tap was spent.
    int chestsOpened = 0;
    // Contracts handed in on any button (the contract injector counts them).
    int contractsHandedIn = 0;
    int enemiesKilled = 0;
    // Game seconds of the merge phase (from the board's opening to the result), and those of it
    // in which the board had no free slot: what a player waits through while drops pile up.
    double mergeSeconds = 0;
    double boardFullSeconds = 0;
    // The most items that waited for a slot at once.
    int itemsWaitingMax = 0;
    // Chest taps turned down for want of free slots (or of anything in the pool).
    int chestTapsRefused = 0;

    // One frame of the merge phase, `seconds` long, with or without a free slot on the board.
    void AddMergeTime(double seconds, bool boardFull);
    void NoteItemsWaiting(int count);

    void Reset();
    void DumpSections(nlohmann::json& root) const override;
};
