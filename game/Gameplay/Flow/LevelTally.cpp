#include "game/Gameplay/Flow/LevelTally.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

LevelTally& LevelTally::Get() {
    return eng::Engine::Get().Service<LevelTally>();
}

void LevelTally::Reset() {
    *this = LevelTally();
}

// Outside a level there is no battle to add to.
void LevelTally::DumpSections(nlohmann::json& root) const {
    if (!root.contains("battle")) return;
    root["battle"]["tally"] = {{"carsMade", carsMade},
                               {"merges", merges},
                               {"chestsOpened", chestsOpened},
                               {"contractsHandedIn", contractsHandedIn},
                               {"enemiesKilled", enemiesKilled}};
}
