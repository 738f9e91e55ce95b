/*
 * Records the deployed guns in order, up to the number of gun points.
 */
#include "game/Gameplay/PlayerBaseManager.h"

#include <nlohmann/json.hpp>

void PlayerBaseManager::OnCreate() {
    RegisterKeeper(this);
}

void PlayerBaseManager::SpawnNeWeapon(int index) {
    // With 3 points a fourth call is dropped silently, so a caller that must know asks
    // HasFreeSlot() first.
    if (!HasFreeSlot()) return;
    _deployed.push_back(index);
}

bool PlayerBaseManager::HasFreeSlot() const {
    return static_cast<int>(_deployed.size()) < _gunPoints;
}

void PlayerBaseManager::DumpSections(nlohmann::json& root) const {
    root["battle"]["playerBase"]["guns"] = _deployed;
}
