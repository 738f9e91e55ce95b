/*
 * Ties the shared saved balance to the save's upgradePoints field and passes earning and spending
 * on to it.
 */
#include "game/Upgrades/UpgradePoints.h"

UpgradePoints::UpgradePoints() : SavedBalance("UpgradePointsText", &GameSaveData::upgradePoints, "upgradePoints") {}

void UpgradePoints::OnCreate() {
    ClaimKeeper(this);
}

void UpgradePoints::AddPoints(int amount) {
    Add(amount, true);
}

bool UpgradePoints::SpendPoints(int amount) {
    return Spend(amount);
}
