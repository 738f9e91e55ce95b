#pragma once
#include "engine/core/Routine.h"
#include "game/Contracts/Spells/HeldValues.h"
#include "game/Contracts/TaskExecutorBase.h"

class Car;

// For `_duration` seconds every car on the field drives `_plusSpeed` times its speed, glowing;
// then each car still there gets back the speed it had. Speeds go through Car.SetSpeed, so the
// battle's speed factor stays on top of them throughout. A hand-in while the change is in force
// speeds up again; the first restore puts back the first speeds.
class RushHour : public TaskExecutorBase {
public:
    // Template fields.
    float _plusSpeed = 0;
    float _duration = 0;

    // The cars changed and their speeds from before, while a change is in force.
    const HeldValues<Car>::Entries& originalSpeeds() const { return _originalSpeeds.entries(); }

protected:
    void OnExecuted() override;

private:
    eng::Routine RestoreAfter(float seconds);

    HeldValues<Car> _originalSpeeds;
};
