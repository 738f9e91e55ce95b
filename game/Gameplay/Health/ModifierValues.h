#pragma once

// The start values of the battle's modifiers, as the battle's data gives them and a battle's
// DamageUpgradeManager begins with them; every factor is above 0.
struct ModifierValues {
    float plusDamageBullet = 1;
    float plusDamageBumper = 1;
    bool isNeedBumper = false;
    float fireRateMultiplier = 1;
    float plusSpeed = 1;
    float plusRadius = 1;
    bool isOily = false;
    bool isHell = false;
};
