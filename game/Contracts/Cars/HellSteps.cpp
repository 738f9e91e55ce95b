/*
 * Turns the burning trail on in the battle's modifiers and then on each car found at the moment of
 * the hand-in.
 */
#include "game/Contracts/Cars/HellSteps.h"

#include "engine/core/Engine.h"
#include "game/Gameplay/Cars/Car.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"

void HellSteps::Change(DamageUpgradeManager& modifiers) {
    modifiers.SetHell();
    for (Car* car : eng::Engine::Get().FindAll<Car>()) car->ActivateHellStep();
}
