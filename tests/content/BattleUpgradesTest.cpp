// The real menu and level templates, headless: what bought upgrades do to the next battle, the
// base's health and its fall, and the battle's section of the state dump.
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Readers/BattleValues.h"
#include "content/Readers/UpgradeTable.h"
#include "engine/core/Log.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/Upgrades/UpgradeManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/TapOn.h"

namespace {
// Starts each test in the menu, with the content registered and the tutorial marked finished
// before that scene loads. A test sets its upgrade levels there and then goes through START,
// because it is the next battle that takes them up.
class Battle : public EngineFixture {
protected:
    Battle() {
        content::RegisterAll(engine());
        finished_tutorial::Mark();
        engine().scenes().LoadNow("Menu");
        Frames(2);
    }
    // Levels bought in the menu, kept in the save as a purchase keeps them.
    void Buy(const char* key, float levels) {
        // Adds to the levels already held and does not replace them, so a test that wants an exact
        // level has to start from an empty table.
        UpgradeManager::Instance()->AddParameter(key, levels);
        SaveManager::Save();
    }
    // The menu's START, tapped as a finger would, and the level's first frames.
    void EnterBattle() {
        // A failed ASSERT here leaves only this helper, not the test that called it. That is why
        // the tests check Base() or the managers again before they use them.
        eng::GameObject* start = engine().Find("StartButton");
        ASSERT_NE(start, nullptr);
        TapOn(*start);
        Frames(4);
        ASSERT_EQ(engine().scenes().current(), "GameScene");
    }
    PlayerHealth* Base() {
        // Walks the whole list instead of stopping at the first match, so a second base is
        // reported as a failure. Returns null when the scene has no base.
        PlayerHealth* found = nullptr;
        for (PlayerHealth* h : engine().FindAll<PlayerHealth>())
            if (h->PLayerType() == PLayerType::Base) {
                EXPECT_EQ(found, nullptr) << "one base";
                found = h;
            }
        return found;
    }
    // Sums the flags as 0 or 1. It reads the grid of the running level, so call it after
    // EnterBattle.
    static int LockedSlots() {
        int locked = 0;
        for (const auto& slot : GridManager::Instance()->Slots()) locked += slot->IsLocked();
        return locked;
    }
    nlohmann::json Dump() {
        nlohmann::json dump = nlohmann::json::object();
        engine().DumpState(dump);
        return dump;
    }
    // The factor the upgrade table gives for a level. The key must be in the table, since the
    // lookup is dereferenced at once.
    static float ValueAt(const char* key, float level) { return content::FindUpgrade(key)->ValueAt(level); }
};
} // namespace

TEST_F(Battle, AFreshSaveFightsWithTheTemplatesValues) {
    EnterBattle();
    ASSERT_NE(GridManager::Instance(), nullptr);
    // Four locked slots is the count with no warehouse level bought; the cases of the next test
    // count down from it.
    EXPECT_EQ(LockedSlots(), 4);
    ASSERT_NE(Base(), nullptr);
    EXPECT_FLOAT_EQ(Base()->StartHealth(), content::Battle().playerBase.startHealth);
    EXPECT_FLOAT_EQ(Base()->CurrentHealth(), content::Battle().playerBase.startHealth);
    ASSERT_NE(DamageUpgradeManager::Instance(), nullptr);
    EXPECT_FLOAT_EQ(DamageUpgradeManager::Instance()->DamageMultiplierBullet(), 1);
}

// The battle applies what the upgrade button showed for the bought level, the first one included.
TEST_F(Battle, BoughtLevelsFreeSlotsStrengthenTheBaseAndTheBulletsOfTheNextBattle) {
    struct Case {
        float warehouse, health, turret;
        int locked;
    };
    const float startHealth = content::Battle().playerBase.startHealth;
    // Each warehouse level frees one of the four locked slots: level 1 leaves 3 and level 2 leaves
    // 2. Level 6 is more than there are slots to free, and the count stops at 0.
    for (Case c : {Case{1, 1, 1, 3}, Case{2, 3, 2, 2}, Case{6, 5, 5, 0}}) {
        SCOPED_TRACE("levels " + std::to_string(c.warehouse) + " " + std::to_string(c.health) + " " +
                     std::to_string(c.turret));
        // Empties the levels of the round before, as Buy adds to them. Without this the second
        // round would hold 1 + 2 = 3 warehouse levels instead of 2.
        UpgradeManager::Instance()->LoadFromSaveData(nullptr);
        Buy(kWarehouseUpgradeParam, c.warehouse);
        Buy(kBaseHealthUpgradeParam, c.health);
        Buy(kTurretDamageUpgradeParam, c.turret);
        EnterBattle();
        EXPECT_EQ(LockedSlots(), c.locked);
        ASSERT_NE(Base(), nullptr);
        const float health = startHealth * ValueAt(kBaseHealthUpgradeParam, c.health);
        // A factor of 1 would let the equality below pass with no upgrade applied, so the expected
        // health must first be above the template's. The bullets get the same guard.
        EXPECT_GT(health, startHealth);
        EXPECT_FLOAT_EQ(Base()->StartHealth(), health);
        EXPECT_FLOAT_EQ(Base()->CurrentHealth(), health) << "filled after the upgrade";
        const float bullets = ValueAt(kTurretDamageUpgradeParam, c.turret);
        EXPECT_GT(bullets, 1);
        EXPECT_FLOAT_EQ(DamageUpgradeManager::Instance()->DamageMultiplierBullet(), bullets);
        // The next round's EnterBattle looks for the menu's START button, so the round has to end
        // back in the menu.
        GameLoopManager::Instance()->LoadMenuScene();
        Frames(2);
    }
}

TEST_F(Battle, TheBaseFallingLosesTheLevelOnceAndAWinCannotFollow) {
    EnterBattle();
    PlayerHealth* base = Base();
    ASSERT_NE(base, nullptr);
    // Leaves a quarter of the health, enough damage to light the fire but not to bring the base
    // down. The second hit, of the full health, is far more than what is left.
    base->GetDamage(base->StartHealth() * 0.75f);
    eng::GameObject* fire = engine().Find("Fire");
    ASSERT_NE(fire, nullptr) << "the hurt base burns";
    base->GetDamage(base->StartHealth());
    EXPECT_EQ(engine().Find("Fire"), nullptr);
    EXPECT_NE(engine().Find("DieStage"), nullptr);
    EXPECT_EQ(engine().Find("ActiveStage"), nullptr);
    ASSERT_NE(engine().Find("LoseWindow"), nullptr);
    // A win reported after the fall must change nothing: no win window opens, the result stays
    // Lost and the saved level index does not move on from 0.
    GameLoopManager::Instance()->Win();
    EXPECT_EQ(engine().Find("WinWindow"), nullptr);
    EXPECT_EQ(GameLoopManager::Instance()->result(), GameLoopManager::Result::Lost);
    EXPECT_EQ(SaveManager::SaveData().levelIndex, 0);
}

TEST_F(Battle, TheDumpShowsTheBaseWhereItStandsOnTheScreenAndTheModifiers) {
    // With a level bought, the dumped maximum differs from the template's start health, so a dump
    // that showed the plain template value would fail.
    Buy(kBaseHealthUpgradeParam, 2);
    EnterBattle();
    Base()->GetDamage(100);
    // The one modifier changed here has to come out as fireRateMultiplier, while the others keep
    // their neutral 1 and false.
    DamageUpgradeManager::Instance()->SetMinusFireRateWeapon(0.8f);
    nlohmann::json battle = Dump()["battle"];
    // The maximum stays at the upgraded value and only the current health drops by the hit: with a
    // maximum of 600, the dump would show 600 and 500.
    const float full = content::Battle().playerBase.startHealth * ValueAt(kBaseHealthUpgradeParam, 2);
    EXPECT_FLOAT_EQ(battle["playerBase"]["maxHealth"].get<float>(), full);
    EXPECT_FLOAT_EQ(battle["playerBase"]["health"].get<float>(), full - 100);
    EXPECT_EQ(battle["playerBase"]["isDie"], false);
    ASSERT_TRUE(battle["playerBase"]["screen"].is_array());
    const float x = battle["playerBase"]["screen"][0], y = battle["playerBase"]["screen"][1];
    // Screen pixels: x may lie from 240 to 300, and y must fall strictly between 0 and 960.
    EXPECT_NEAR(x, 270, 30) << "the base is in the middle of the field";
    EXPECT_GT(y, 0);
    EXPECT_LT(y, 960);
    const nlohmann::json& m = battle["modifiers"];
    EXPECT_FLOAT_EQ(m["fireRateMultiplier"].get<float>(), 0.8f);
    EXPECT_FLOAT_EQ(m["damageMultiplierBullet"].get<float>(), 1);
    EXPECT_FLOAT_EQ(m["speedMultiplier"].get<float>(), 1);
    EXPECT_EQ(m["isOily"], false);
}

// An edited save past the table's top: each key is taken at its top, with a warning naming it,
// and the battle applies no more than the top level.
TEST_F(Battle, LevelsPastTheTopOfTheTableAreTakenAsTheTop) {
    // Two keys lie far past the top, while the turret's level 2 is within the table. It must come
    // through unchanged and without a warning.
    const std::vector<UpgradeEntry> edited = {
        {kWarehouseUpgradeParam, 100}, {kBaseHealthUpgradeParam, 1e9f}, {kTurretDamageUpgradeParam, 2}};
    // Has to exist before the load, because the warnings are logged while the levels are being
    // read.
    eng::LogCapture log;
    UpgradeManager::Instance()->LoadFromSaveData(&edited);
    // The number of levels in the table is also its highest level, so it is the value a clamped
    // key must hold.
    const float warehouseTop = static_cast<float>(content::FindUpgrade(kWarehouseUpgradeParam)->Levels());
    const float healthTop = static_cast<float>(content::FindUpgrade(kBaseHealthUpgradeParam)->Levels());
    EXPECT_FLOAT_EQ(UpgradeManager::Instance()->GetParameter(kWarehouseUpgradeParam), warehouseTop);
    EXPECT_FLOAT_EQ(UpgradeManager::Instance()->GetParameter(kBaseHealthUpgradeParam), healthTop);
    EXPECT_FLOAT_EQ(UpgradeManager::Instance()->GetParameter(kTurretDamageUpgradeParam), 2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Upgrade 'WarehouseUpgradeParam' is at level 100"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "Upgrade 'BaseHealthUpgradeParam' is at level 1000000000"));
    EXPECT_FALSE(log.Contains("'TurretDamageUpgradeParam' is at level"));
    EnterBattle();
    ASSERT_NE(Base(), nullptr);
    EXPECT_FLOAT_EQ(Base()->StartHealth(),
                    content::Battle().playerBase.startHealth * ValueAt(kBaseHealthUpgradeParam, healthTop));
}
