/*
 * Restarts the level by loading the game scene again.
 */
#include "game/Gameplay/RestartManager.h"

#include "engine/core/Engine.h"
#include "game/Gameplay/SceneNames.h"

void RestartManager::LoadGameScene() {
    eng::Engine::Get().scenes().Load(SceneNames::kGameScene);
}
