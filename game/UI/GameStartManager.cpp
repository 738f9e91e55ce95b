#include "game/UI/GameStartManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/SceneNames.h"
#include "game/Gameplay/Save/GameRunState.h"
#include "game/Gameplay/Save/SaveManager.h"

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

// A saved level the content does not have (a shortened world, a hand-edited save) would open a
// battle without a level on every start: the player goes on from the first level of that world,
// or of the first world with levels. The correction is saved: a record still naming the missing
// level would take every win of that first level for a replay and never move on.
void BringSavedLevelIntoContent(const std::vector<const WorldConfig*>& worlds) {
    GameSaveData& d = SaveManager::SaveData();
    if (IsValidIndex(worlds, d.worldIndex, d.levelIndex)) return;
    int world = IsValidIndex(worlds, d.worldIndex, 0) ? d.worldIndex : -1;
    for (int w = 0; world < 0 && w < static_cast<int>(worlds.size()); ++w)
        if (IsValidIndex(worlds, w, 0)) world = w;
    if (world < 0) return;
    eng::Log::Warning("Saved world " + GameSaveData::Ordinal(d.worldIndex) + ", level " +
                      GameSaveData::Ordinal(d.levelIndex) + " is not in the game; going on from world " +
                      GameSaveData::Ordinal(world) + ", level 1");
    d.worldIndex = world;
    d.levelIndex = 0;
    SaveManager::Save();
}
} // namespace

bool GameStartManager::SelectSavedLevel(const std::vector<const WorldConfig*>& worlds) {
    GameRunState& run = GameRunState::Get();
    // Handed to the run, where the save finds the world list when it advances the level.
    run.worlds = worlds;
    BringSavedLevelIntoContent(worlds);
    const int w = SaveManager::SaveData().worldIndex;
    const int l = SaveManager::SaveData().levelIndex;
    if (!IsValidIndex(worlds, w, l)) {
        // No world has a level: nothing can be selected or shown.
        run.selectedLevel = nullptr;
        run.selectedWorldIndex = run.selectedLevelIndex = -1;
        eng::Log::Error("No world has a level to start; saved world index " + std::to_string(w) + ", level index " +
                        std::to_string(l) + " stay as they are");
        return false;
    }
    run.selectedWorld = worlds[static_cast<size_t>(w)];
    run.selectedLevel = run.selectedWorld->levelsLists[static_cast<size_t>(l)];
    run.selectedWorldIndex = w;
    run.selectedLevelIndex = l;
    return true;
}

void GameStartManager::OnFirstFrame() {
    SaveManager::LoadOnce();
    if (!SelectSavedLevel(worlds)) return;
    ShowWorld(*SelectedWorldConfig(), SaveManager::SaveData().levelIndex);
}

void GameStartManager::LoadGameScene() {
    eng::Engine::Get().scenes().Load(SceneNames::kGameScene);
}

// A label the layout lacks is skipped: the rest still shows.
void GameStartManager::ShowWorld(const WorldConfig& world, int levelIdx) {
    if (_worldImage) _worldImage->sprite = world.worldSprite;
    if (_worldText) _worldText->text = world.worldName;
    if (_levelText)
        _levelText->text = "AREA " + GameSaveData::Ordinal(levelIdx) + "/" + std::to_string(world.levelsLists.size());
}

void GameStartManager::DumpState(nlohmann::json& self) const {
    const GameRunState& run = GameRunState::Get();
    self["selectedWorld"] = run.selectedWorld ? run.selectedWorld->worldName : "";
    self["levelSelected"] = run.selectedLevel != nullptr;
}
