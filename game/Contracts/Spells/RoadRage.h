#pragma once
#include "engine/core/Routine.h"
#include "game/Contracts/Spells/HeldValues.h"
#include "game/Contracts/TaskExecutorBase.h"

class Weapon;

// For `_duration` seconds every gun on the field has its own delay between shots multiplied by
// `_minusFireRate`, with its road-rage effect; then each gun still there gets back the delay it
// had. The gun's own delay is what is scaled and put back, so the battle's fire-rate factor is
// never baked into it and a round trip ends exactly where it began. A hand-in while the change
// is in force scales again; the first restore puts back the first delays.
class RoadRage : public TaskExecutorBase {
public:
    // Template fields.
    float _minusFireRate = 0;
    float _duration = 0;

    // The guns changed and their delays from before, while a change is in force.
    const HeldValues<Weapon>::Entries& originalFireRate() const { return _originalFireRate.entries(); }

protected:
    void OnExecuted() override;

private:
    eng::Routine RestoreAfter(float seconds);

    HeldValues<Weapon> _originalFireRate;
};
