#include "game/Contracts/Spells/DinnerTime.h"

const eng::RunEvent<float> DinnerTime::OnHeal;
