/*
 * Records the tutorial as completed straight from its creation callback.
 */
#include "game/Tutorial/TutorialEnd.h"

#include "game/Gameplay/Save/SaveManager.h"

void TutorialEnd::OnCreate() {
    SaveManager::MarkTutorialCompleted();
}
