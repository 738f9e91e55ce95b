/*
 * Sets the battle's modifier first, then switches the effect on for each car FindAll returns.
 */
#include "game/Contracts/Cars/HellSteps.h"

#include "engine/core/Engine.h"
#include "game/Gameplay/Car.h"
#include "game/Gameplay/DamageUpgradeManager.h"

void HellSteps::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetHell();
    for (Car* car : eng::Engine::Get().FindAll<Car>()) car->ActivateHellStep();
}
