#include "game/Gameplay/RestartManager.h"

#include "engine/core/Engine.h"

void RestartManager::LoadGameScene() {
    eng::Engine::Get().scenes().Load("GameScene");
}
