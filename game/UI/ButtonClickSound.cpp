/*
 * Passes a tap on to the scene's AudioManager while the button is interactable; without a manager
 * it stays silent.
 */
#include "game/UI/ButtonClickSound.h"

#include "engine/ui/Button.h"
#include "game/UI/AudioManager.h"

void ButtonClickSound::OnPointerClick(eng::PointerEventData&) {
    const eng::Button* button = GetComponent<eng::Button>();
    if (button && button->IsInteractable())
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayerButtonClick();
}
