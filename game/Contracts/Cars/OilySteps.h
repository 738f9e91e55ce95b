#pragma once
#include "game/Contracts/ModifierExecutor.h"

// Every car leaves an oil trail that slows enemies, from now on and on every car made later.
class OilySteps : public ModifierExecutor {
public:
    OilySteps() : ModifierExecutor("OilySteps") {}

protected:
    void Change(DamageUpgradeManager& modifiers) override;
};
