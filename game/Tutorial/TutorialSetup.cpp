/*
 * Loads the save before reading its completion flag, then switches to the tutorial scene unless
 * that is set.
 */
#include "game/Tutorial/TutorialSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/Gameplay/Save/SaveManager.h"

void TutorialSetup::OnFirstFrame() {
    SaveManager::LoadOnce();
    if (SaveManager::IsTutorialCompleted()) return;
    eng::Log::Info("The tutorial is not done yet: opening it");
    eng::Engine::Get().scenes().Load("Tutorial");
}
