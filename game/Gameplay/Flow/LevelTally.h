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

    void Reset();
    void DumpSections(nlohmann::json& root) const override;
};
