#include "game/Contracts/Spells/RushHour.h"

#include <algorithm>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "game/Gameplay/Car.h"

bool RushHour::Remembers(const Car& car) const {
    return std::any_of(_originalSpeeds.begin(), _originalSpeeds.end(),
                       [&](const auto& entry) { return entry.first.Get() == &car; });
}

void RushHour::OnExecuted() {
    for (Car* car : eng::Engine::Get().FindAll<Car>()) {
        if (eng::ParticleEffect* effect = car->RushHourEffect()) effect->Play();
        if (!Remembers(*car)) _originalSpeeds.emplace_back(car, car->Speed());
        car->SetSpeed(car->Speed() * _plusSpeed);
    }
    StartRoutine(RestoreAfter(_duration));
}

eng::Routine RushHour::RestoreAfter(float seconds) {
    co_await eng::WaitSeconds{seconds};
    for (const auto& [held, speed] : _originalSpeeds) {
        Car* car = held.Get();
        if (!car) continue;
        if (eng::ParticleEffect* effect = car->RushHourEffect()) effect->Stop();
        car->SetSpeed(speed);
    }
    _originalSpeeds.clear();
}
