/*
 * Restarts the level by loading the game scene again by name.
 */
#include "game/Gameplay/Flow/RestartManager.h"

#include "engine/core/Engine.h"
#include "game/Gameplay/Flow/SceneNames.h"

void RestartManager::LoadGameScene() {
    eng::Engine::Get().scenes().Load(SceneNames::kGameScene);
}
