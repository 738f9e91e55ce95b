/*
 * Raises the heal event with the template's amount at each execution.
 */
#include "game/Contracts/Spells/DinnerTime.h"

const eng::RunEvent<float> DinnerTime::OnHeal;

void DinnerTime::OnExecuted() {
    OnHeal.Raise(_heal);
}
