#pragma once
#include "game/Contracts/ModifierExecutor.h"

// The cars' trail burns instead of oiling. It shows no trail by itself: a car drops fire once its
// oil trail is on as well.
class HellSteps : public ModifierExecutor {
public:
    HellSteps() : ModifierExecutor("HellSteps") {}

protected:
    void Change(DamageUpgradeManager& modifiers) override;
};
