/*
 * Turns a tap on its object into an event.
 */
#include "game/Tutorial/ChestClickHandler.h"

void ChestClickHandler::OnPointerClick(eng::PointerEventData&) {
    OnChestClicked.Raise();
}
