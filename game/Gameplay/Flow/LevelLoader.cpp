/*
 * Starts a level: the first frame clears the tally, then copies the selected level's template into
 * the scene, logging an error and leaving the scene without it when the selection or the template
 * is null.
 */
#include "game/Gameplay/Flow/LevelLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Levels/LevelConfig.h"
#include "game/UI/GameStartManager.h"

void LevelLoader::OnFirstFrame() {
    // Comes before the checks, so even a level that fails to load leaves no counts from the last
    // one.
    LevelTally::Get().Reset();
    const LevelConfig* level = GameStartManager::SelectedLevelConfig();
    if (!level) {
        eng::Log::Error("SelectedLevelConfig is null");
        return;
    }
    if (!level->levelTemplate) {
        eng::Log::Error("The selected level has no template");
        return;
    }
    // A new root with the template's own placement.
    level->levelTemplate->Instantiate(nullptr);
}
