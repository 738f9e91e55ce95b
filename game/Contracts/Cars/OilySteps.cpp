/*
 * Records the oil trail in the battle's modifiers and then switches it on for each car found at
 * the moment of the hand-in.
 */
#include "game/Contracts/Cars/OilySteps.h"

#include "engine/core/Engine.h"
#include "game/Gameplay/Cars/Car.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"

void OilySteps::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetOily();
    for (Car* car : eng::Engine::Get().FindAll<Car>()) car->ActivateOil();
}
