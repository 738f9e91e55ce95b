/*
 * Sets factors on a DamageUpgradeManager and checks what its getters return, which events it
 * raises and which factors it refuses. The fixture's Make builds a manager with chosen stored
 * values, and the tests then go through the setters or read the getters straight away. Stored
 * values and returned values differ on purpose: the getters apply limits, so one test reads the
 * raw fields instead.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "tests/support/EngineFixture.h"

namespace {
class Modifiers : public EngineFixture {
protected:
    // The bullet argument fills both damage fields, so a case with one stored damage covers the
    // bullet and the bumper getter.
    DamageUpgradeManager& Make(float bullet = 1, float fireRate = 1, float speed = 1, float radius = 1) {
        return *eng::GameObject::Create("DamageUpgradeManager")
                    ->AddComponent<DamageUpgradeManager>([&](DamageUpgradeManager& d) {
                        d._plusDamageBullet = bullet;
                        d._plusDamageBumper = bullet;
                        d._fireRateMultiplier = fireRate;
                        d._plusSpeed = speed;
                        d._plusRadius = radius;
                    });
    }
};
} // namespace

TEST_F(Modifiers, DamageAndSpeedNeverFallBelowTheBaseAndDelaysAreOnlyShortened) {
    struct Case {
        float stored, damage, fireRate, speed;
    };
    // Damage and speed have a floor of 1, so 0.5 reads as 1 while 1.3 passes through. The delay
    // factor has a ceiling of 1, so 1.3 reads as 1, and it loses its sign: -0.4 reads as 0.4.
    for (Case c : {Case{0.5f, 1, 0.5f, 1}, Case{1, 1, 1, 1}, Case{1.3f, 1.3f, 1, 1.3f}, Case{0.8f, 1, 0.8f, 1},
                   Case{-0.4f, 1, 0.4f, 1}}) {
        DamageUpgradeManager& m = Make(c.stored, c.stored, c.stored);
        EXPECT_FLOAT_EQ(m.DamageMultiplierBullet(), c.damage) << c.stored;
        EXPECT_FLOAT_EQ(m.DamageMultiplierBumper(), c.damage) << c.stored;
        EXPECT_FLOAT_EQ(m.FireRateMultiplier(), c.fireRate) << c.stored;
        EXPECT_FLOAT_EQ(m.SpeedMultiplier(), c.speed) << c.stored;
        eng::Destroy(m.gameObject());
    }
}

TEST_F(Modifiers, FactorsCompoundAndTheThreeEventsComeAfterTheNewValue) {
    DamageUpgradeManager& m = Make();
    ASSERT_EQ(DamageUpgradeManager::Instance(), &m);
    std::vector<std::string> heard;
    m.OnSpeedMultiplier.Add(this, [&] { heard.push_back("speed " + std::to_string(m.SpeedMultiplier())); });
    m.OnRadiusMultiplier.Add(this, [&] { heard.push_back("radius " + std::to_string(m.PlusRadius())); });
    m.OnBamperActivate.Add(this, [&] { heard.push_back(m.IsNeedBumper() ? "bumper on" : "bumper off"); });

    // The second call multiplies what is stored: 1.25 * 1.25 = 1.5625, the value the second speed
    // event must report.
    m.SetPSpeedMultiplier(1.25f);
    m.SetPSpeedMultiplier(1.25f);
    m.SetPlusRadius(2);
    m.SetNeedBumper();
    m.SetOily();
    m.SetHell();
    m.SetPlusDamageBullets(2);
    m.SetPlusDamageBullets(1.5f);
    m.SetPlusDamageBumper(3);
    // Delay factors compound as well, 0.8 * 0.5 = 0.4, and stay under the ceiling of 1.
    m.SetMinusFireRateWeapon(0.8f);
    m.SetMinusFireRateWeapon(0.5f);
    // The handlers read the manager while the event is being raised, so these texts match only if
    // the new value is stored first.
    EXPECT_EQ(heard, std::vector<std::string>({"speed 1.250000", "speed 1.562500", "radius 2.000000", "bumper on"}))
        << "oil and fire trails raise nothing";
    EXPECT_TRUE(m.IsOily());
    EXPECT_TRUE(m.IsHell());
    EXPECT_FLOAT_EQ(m.DamageMultiplierBullet(), 3);
    EXPECT_FLOAT_EQ(m.DamageMultiplierBumper(), 3);
    EXPECT_FLOAT_EQ(m.FireRateMultiplier(), 0.4f);
}

TEST_F(Modifiers, AFactorOfZeroOrLessIsRefusedWithAWarningAndRaisesNothing) {
    DamageUpgradeManager& m = Make(1, 0.8f);
    int events = 0;
    m.OnSpeedMultiplier.Add(this, [&] { ++events; });
    m.OnRadiusMultiplier.Add(this, [&] { ++events; });
    eng::LogCapture log;
    for (float bad : {0.0f, -2.0f}) {
        m.SetPlusDamageBullets(bad);
        m.SetPlusDamageBumper(bad);
        m.SetMinusFireRateWeapon(bad);
        m.SetPlusRadius(bad);
        m.SetPSpeedMultiplier(bad);
    }
    EXPECT_EQ(events, 0);
    // Raw fields are read here because the getters would hide a bad write: a stored damage of -2
    // would still read as 1.
    EXPECT_FLOAT_EQ(m._fireRateMultiplier, 0.8f) << "a delay factor of 0 would make guns fire without end";
    EXPECT_FLOAT_EQ(m._plusDamageBullet, 1);
    EXPECT_FLOAT_EQ(m._plusRadius, 1);
    // Two bad values through five setters make ten warnings.
    EXPECT_EQ(log.Count("is not above 0; ignored"), 10u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "DamageUpgradeManager.SetMinusFireRateWeapon: factor 0 "));
}
