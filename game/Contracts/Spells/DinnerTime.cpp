#include "game/Contracts/Spells/DinnerTime.h"

eng::Event<float> DinnerTime::OnHeal;
