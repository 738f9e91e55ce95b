#include "game/UI/GameStartManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/GameRunState.h"
#include "game/Gameplay/SaveManager.h"

const std::vector<const WorldConfig*>& GameStartManager::Worlds() {
    return GameRunState::Get().worlds;
}

const WorldConfig* GameStartManager::SelectedWorldConfig() {
    return GameRunState::Get().selectedWorld;
}

const LevelConfig* GameStartManager::SelectedLevelConfig() {
    return GameRunState::Get().selectedLevel;
}

namespace {
bool IsValidIndex(const std::vector<const WorldConfig*>& worlds, int worldIdx, int levelIdx) {
    if (worldIdx < 0 || worldIdx >= static_cast<int>(worlds.size())) return false;
    const WorldConfig* world = worlds[static_cast<size_t>(worldIdx)];
    return world && levelIdx >= 0 && levelIdx < static_cast<int>(world->levelsLists.size());
}
} // namespace

bool GameStartManager::SelectSavedLevel(const std::vector<const WorldConfig*>& worlds) {
    GameRunState& run = GameRunState::Get();
    // Handed to the run, where the save finds the world list when it advances the level.
    run.worlds = worlds;
    const int w = SaveManager::SaveData().worldIndex;
    const int l = SaveManager::SaveData().levelIndex;
    if (!IsValidIndex(worlds, w, l)) {
        // The world keeps its previous selection; entering the battle then finds no level.
        run.selectedLevel = nullptr;
        return false;
    }
    run.selectedWorld = worlds[static_cast<size_t>(w)];
    run.selectedLevel = run.selectedWorld->levelsLists[static_cast<size_t>(l)];
    return true;
}

void GameStartManager::OnFirstFrame() {
    SaveManager::Load();
    SelectSavedLevel(worlds);
    const int w = SaveManager::SaveData().worldIndex;
    const int l = SaveManager::SaveData().levelIndex;
    if (w < 0 || w >= static_cast<int>(worlds.size()) || !worlds[static_cast<size_t>(w)]) {
        eng::Log::Error("Saved world index " + std::to_string(w) + " is outside the world list");
        return;
    }
    ShowWorld(*worlds[static_cast<size_t>(w)], l);
}

void GameStartManager::LoadGameScene() {
    eng::Engine::Get().scenes().Load("GameScene");
}

// A label the layout lacks is skipped: the rest still shows.
void GameStartManager::ShowWorld(const WorldConfig& world, int levelIdx) {
    if (_worldImage) _worldImage->sprite = world.worldSprite;
    if (_worldText) _worldText->text = world.worldName;
    if (_levelText)
        _levelText->text = "AREA " + std::to_string(levelIdx + 1) + "/" + std::to_string(world.levelsLists.size());
}

void GameStartManager::DumpState(nlohmann::json& self) const {
    const GameRunState& run = GameRunState::Get();
    self["selectedWorld"] = run.selectedWorld ? run.selectedWorld->worldName : "";
    self["levelSelected"] = run.selectedLevel != nullptr;
}
