#include "content/BattleValues.h"

#include "content/ContentFile.h"
#include "content/StrictJson.h"

namespace content {

namespace {
constexpr const char* kFile = "battle.json";

PlayerBaseValues ReadPlayerBase(StrictObject o) {
    PlayerBaseValues v;
    // A base of 0 health could never fall, and its fractions would be 0 / 0.
    v.startHealth = o.Positive("startHealth");
    v.resistancePercent = o.Within("resistancePercent", 0, 1);
    v.damagePercentToShowFire = o.Within("damagePercentToShowFire", 0, 1);
    o.Done();
    return v;
}

// A factor of 0 would stay 0 whatever contracts multiply in; a delay factor of 0 would make
// every gun shoot without end.
ModifierValues ReadModifiers(StrictObject o) {
    ModifierValues v;
    v.plusDamageBullet = o.Positive("plusDamageBullet");
    v.plusDamageBumper = o.Positive("plusDamageBumper");
    v.isNeedBumper = o.Flag("isNeedBumper");
    v.fireRateMultiplier = o.Positive("fireRateMultiplier");
    v.plusSpeed = o.Positive("plusSpeed");
    v.plusRadius = o.Positive("plusRadius");
    v.isOily = o.Flag("isOily");
    v.isHell = o.Flag("isHell");
    o.Done();
    return v;
}

BattleValues Load() {
    std::string text;
    if (auto err = ReadContentFile(kFile, text)) throw DataError(*err);
    return ParseBattleValues(text, std::string("content/data/") + kFile);
}
} // namespace

BattleValues ParseBattleValues(const std::string& text, const std::string& file) {
    nlohmann::json doc = ParseDataText(text, file);
    StrictObject root(doc, file);
    BattleValues v;
    v.playerBase = ReadPlayerBase(root.Object("playerBase"));
    v.modifiers = ReadModifiers(root.Object("modifiers"));
    root.Done();
    return v;
}

const BattleValues& Battle() {
    static const BattleValues values = Load();
    return values;
}

} // namespace content
