/*
 * Gives access to the run's state as an engine service and adds the live save record to dumps.
 */
#include "game/Gameplay/GameRunState.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

GameRunState& GameRunState::Get() {
    return eng::Engine::Get().Service<GameRunState>();
}

void GameRunState::DumpSections(nlohmann::json& root) const {
    // The record keeps its members in file order, a different JSON type from the dump's, so it is
    // carried over as text.
    root["saveRecord"] = nlohmann::json::parse(save.ToJson().dump());
}
