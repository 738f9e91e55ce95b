/*
 * Sets the battle's modifier first, then switches the oil on for each car FindAll returns.
 */
#include "game/Contracts/Cars/OilySteps.h"

#include "engine/core/Engine.h"
#include "game/Gameplay/Car.h"
#include "game/Gameplay/DamageUpgradeManager.h"

void OilySteps::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetOily();
    for (Car* car : eng::Engine::Get().FindAll<Car>()) car->ActivateOil();
}
