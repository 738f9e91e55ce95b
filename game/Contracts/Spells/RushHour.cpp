/*
 * Scales the speed of each car found at the hand-in, and a timed routine later restores the
 * remembered speeds.
 */
#include "game/Contracts/Spells/RushHour.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "game/Gameplay/Cars/Car.h"

void RushHour::OnExecuted() {
    for (Car* car : eng::Engine::Get().FindAll<Car>()) {
        if (eng::ParticleEffect* effect = car->RushHourEffect()) effect->Play();
        _originalSpeeds.Remember(*car, car->Speed());
        // A second hand-in multiplies the raised speed: 10 with a factor of 2 goes to 20, then 40,
        // while 10 stays remembered.
        car->SetSpeed(car->Speed() * _plusSpeed);
    }
    StartRoutine(RestoreAfter(_duration));
}

eng::Routine RushHour::RestoreAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    _originalSpeeds.RestoreEach([](Car& car, float speed) {
        if (eng::ParticleEffect* effect = car.RushHourEffect()) effect->Stop();
        car.SetSpeed(speed);
    });
}
