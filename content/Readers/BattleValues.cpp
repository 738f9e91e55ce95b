#include "content/Readers/BattleValues.h"

#include "content/Readers/DataBounds.h"
#include "content/Readers/DataFile.h"

namespace content {

namespace {
PlayerBaseValues ReadPlayerBase(const DataEntry& base) {
    base.OnlyKeys({"startHealth", "resistancePercent", "damagePercentToShowFire"});
    PlayerBaseValues v;
    // A base of 0 health could never fall, and its fractions would be 0 / 0.
    v.startHealth = static_cast<float>(base["startHealth"].Positive(DataBounds::kMaxHealth));
    v.resistancePercent = static_cast<float>(base["resistancePercent"].Number(0, 1));
    v.damagePercentToShowFire = static_cast<float>(base["damagePercentToShowFire"].Number(0, 1));
    return v;
}

float Factor(const DataEntry& modifiers, const char* name) {
    return static_cast<float>(modifiers[name].Positive(DataBounds::kMaxFactor));
}

// A factor of 0 would stay 0 whatever contracts multiply in; a delay factor of 0 would make
// every gun shoot without end.
ModifierValues ReadModifiers(const DataEntry& m) {
    m.OnlyKeys({"plusDamageBullet", "plusDamageBumper", "isNeedBumper", "fireRateMultiplier", "plusSpeed", "plusRadius",
                "isOily", "isHell"});
    ModifierValues v;
    v.plusDamageBullet = Factor(m, "plusDamageBullet");
    v.plusDamageBumper = Factor(m, "plusDamageBumper");
    v.isNeedBumper = m["isNeedBumper"].Flag();
    v.fireRateMultiplier = Factor(m, "fireRateMultiplier");
    v.plusSpeed = Factor(m, "plusSpeed");
    v.plusRadius = Factor(m, "plusRadius");
    v.isOily = m["isOily"].Flag();
    v.isHell = m["isHell"].Flag();
    return v;
}
} // namespace

BattleValues ReadBattleValues(const DataEntry& file) {
    file.OnlyKeys({"playerBase", "modifiers"});
    return {ReadPlayerBase(file["playerBase"]), ReadModifiers(file["modifiers"])};
}

const BattleValues& Battle() {
    static const BattleValues values = ReadBattleValues(DataFile::Open("battle.json").Root());
    return values;
}

} // namespace content
