/*
 * Records the tutorial as completed through SaveManager the moment the component is created.
 */
#include "game/Tutorial/TutorialEnd.h"

#include "game/Gameplay/SaveManager.h"

void TutorialEnd::OnCreate() {
    SaveManager::MarkTutorialCompleted();
}
