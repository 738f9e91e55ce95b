/*
 * Checks that bought upgrade levels reach the objects of a battle when an UpgradeApplier is added.
 * Bought fills the upgrade store, Health makes something to upgrade, and Apply adds the applier
 * with a table of curves. The applier must come last, since it works on what is there when it is
 * added, before a frame has run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Upgrades/UpgradeApplier.h"
#include "game/Upgrades/UpgradeManager.h"
#include "tests/support/EngineFixture.h"

namespace {
class Applier : public EngineFixture {
protected:
    void Bought(const char* key, float level) {
        // The store is made on the first purchase, so a test that has bought nothing runs without
        // one.
        if (!UpgradeManager::Instance()) eng::GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>();
        UpgradeManager::Instance()->AddParameter(key, level);
    }
    // No frame is run here, so the health is not yet filled when the applier raises its full
    // value.
    PlayerHealth* Health(PLayerType type) {
        return eng::GameObject::Create("Health")->AddComponent<PlayerHealth>([&](PlayerHealth& h) {
            h._playerType = type;
            h._startHealth = 200;
        });
    }
    void Apply(std::vector<UpgradeCurve> table) {
        eng::GameObject::Create("UpgradeApplier")->AddComponent<UpgradeApplier>([&](UpgradeApplier& a) {
            a._upgrades = std::move(table);
        });
    }
    const UpgradeCurve kHealth{kBaseHealthUpgradeParam, 1, 0.5f, {1, 1, 1}};
};
} // namespace

TEST_F(Applier, OnlyTheBasesHealthGrowsByTheValueOfItsLevel) {
    Bought(kBaseHealthUpgradeParam, 3);
    PlayerHealth* base = Health(PLayerType::Base);
    PlayerHealth* car = Health(PLayerType::Car);
    Apply({kHealth});
    // Level 3 brings the base from 200 to 500. The check comes before a frame, so the new value is
    // in place for the first fill, which then gives 500 as current health.
    EXPECT_FLOAT_EQ(base->StartHealth(), 500);
    EXPECT_FLOAT_EQ(car->StartHealth(), 200);
    Frames(1);
    EXPECT_FLOAT_EQ(base->CurrentHealth(), 500);
}

TEST_F(Applier, ABattleWithoutItsKeepersOrAStoreIsSkippedAndSaysWhatIsMissing) {
    {
        // The inner block ends this capture before the second one starts, so the count at the end
        // covers the second Apply alone.
        eng::LogCapture log;
        Apply({kHealth});
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "UpgradeApplier: no upgrade store"));
    }
    Bought(kWarehouseUpgradeParam, 2);
    Bought(kTurretDamageUpgradeParam, 2);
    Bought(kBaseHealthUpgradeParam, 1);
    PlayerHealth* base = Health(PLayerType::Base);
    eng::LogCapture log;
    // The store now has levels but the table is empty, so the lookup of the base's value fails, is
    // logged and leaves 200.
    Apply({});
    EXPECT_FLOAT_EQ(base->StartHealth(), 200) << "no value for the key, nothing applied";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "has no \"BaseHealthUpgradeParam\""));
    EXPECT_EQ(log.lines().size(), 1u) << "no board and no modifiers keeper are skipped quietly";
}
