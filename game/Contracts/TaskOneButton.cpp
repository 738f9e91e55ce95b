/*
 * Gives both frame hooks empty bodies, so neither does anything.
 */
#include "game/Contracts/TaskOneButton.h"

void TaskOneButton::OnFirstFrame() {}

void TaskOneButton::OnUpdate() {}
