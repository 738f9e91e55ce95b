/*
 * Works out which level is being played by preferring a complete menu selection over the saved
 * indices, and tells a replay by comparing the two.
 */
#include "game/Gameplay/Save/GameRunState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

GameRunState& GameRunState::Get() {
    return eng::Engine::Get().Service<GameRunState>();
}

GameRunState::LevelIndices GameRunState::PlayedLevel() const {
    if (selectedLevel && selectedWorldIndex >= 0 && selectedLevelIndex >= 0)
        return {selectedWorldIndex, selectedLevelIndex};
    return {save.worldIndex, save.levelIndex};
}

bool GameRunState::IsReplayOfAWonLevel() const {
    return !(PlayedLevel() == LevelIndices{save.worldIndex, save.levelIndex});
}

void GameRunState::DumpSections(nlohmann::json& root) const {
    // Going through text turns the ordered JSON into the plain type of the root.
    root["saveRecord"] = nlohmann::json::parse(save.ToJson().dump());
}
