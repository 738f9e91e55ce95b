#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/Upgrades/UpgradeCurve.h"

// Turns the bought upgrade levels into the battle's values, once, as the battle is created:
// free board slots, the base's full health and the bullets' damage factor. It must be created
// after the board keeper, the player healths and the modifiers keeper have registered, and
// before their first frames (the grid is built and the healths fill up then); a level template
// makes it last.
class UpgradeApplier : public eng::Component {
public:
    // Template field: the upgrade table the menu's buttons show. Level L applies ValueAt(L) of
    // its key: the same value the button showed when the level was bought.
    std::vector<UpgradeCurve> _upgrades;

protected:
    void OnCreate() override;

private:
    void ApplyUpgrades();
    void UnlockWarehouse(float level) const;
    void MultiplyBaseHealth(float level) const;
    void RaiseTurretDamage(float level) const;
    // The factor that level `level` of `key` applies, or 0 when the table lacks the key (logged).
    float FactorAt(const char* key, float level) const;
};
