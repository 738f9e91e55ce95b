// The real battle scene, headless: enemy bases that wake at their first hit, their waves in time,
// the units walking to the player's base and attacking it, the loot the bases drop, and the win.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Readers/EnemyDesign.h"
#include "content/Readers/Worlds.h"
#include "content/Templates/EnemyTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene3d/WorldBar.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/Enemies/Enemy.h"
#include "game/Gameplay/Enemies/EnemyAnimationController.h"
#include "game/Gameplay/Enemies/EnemyAttacker.h"
#include "game/Gameplay/Enemies/EnemyBase.h"
#include "game/Gameplay/Enemies/EnemyBaseHpBar.h"
#include "game/Gameplay/Enemies/EnemyBaseManager.h"
#include "game/Gameplay/Enemies/EnemyBaseResourceSpawner.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Guns/PlayerBaseGunSpawner.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeableObject.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/TapOn.h"

namespace {
// Frames are turned into seconds with this, and the tolerances below are given in multiples of it.
constexpr float kFrame = 1.0f / 60;

// A test opens a battle with EnterBattle, replaces the wave or loot values of a base that the
// scene has built, and then hits that base to set its waves going. The values have to be in place
// before the hit, because with a start delay of 0 the first wave comes out inside GetDamage
// itself.
class EnemyWaves : public EngineFixture {
protected:
    EnemyWaves() {
        content::RegisterAll(engine());
        // A returning player: the first-run guidance would hold the menu's START away.
        finished_tutorial::Mark();
        // The contract guide opens the shop in place of the fight window at the second level, and
        // a test may enter that level.
        SaveManager::MarkContractTutorialCompleted();
    }

    // The first level of the first world with two enemy bases.
    static int FirstLevelWithTwoBases() {
        const auto& levels = content::WorldDesigns().at(0).levels;
        for (size_t l = 0; l < levels.size(); ++l)
            if (levels[l].bases.size() == 2) return static_cast<int>(l);
        return -1;
    }
    // Set before the constructor's body runs, so the search may read the world data but must not
    // need the registered content.
    const int kTwoBases = FirstLevelWithTwoBases();

    // The menu's START of the level `levelIndex` of the first world, tapped as a finger would,
    // and a loop drawn and used: the battle opens with its board and interface.
    void EnterBattle(int levelIndex = 0) {
        // The level is chosen through the save, so it has to be set before the menu is loaded.
        SaveManager::SaveData().levelIndex = levelIndex;
        SaveManager::Save();
        engine().scenes().LoadNow("Menu");
        Frames(2);
        eng::GameObject* start = engine().Find("StartButton");
        ASSERT_NE(start, nullptr);
        TapOn(*start);
        Frames(4);
        ASSERT_EQ(engine().scenes().current(), "GameScene");
        ASSERT_FALSE(Bases().empty());
        battleplay::DrawOnGround(engine(), battleplay::FieldLoop());
        // Using the route hands it over and opens the battle. The time after which an unhit base
        // wakes by itself counts from here.
        ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    }
    std::vector<EnemyBase*> Bases() { return engine().FindAll<EnemyBase>(); }
    // The base is searched for anew at each call. After a scene is loaded again this gives the new
    // base, while a reference taken earlier points at a destroyed one.
    EnemyBase& Base(size_t i = 0) { return *Bases().at(i); }
    static EnemyHealth& HealthOf(EnemyBase& base) { return *base.GetComponent<EnemyHealth>(); }
    // A killed unit still counts until its object is removed, about a second after its death.
    int Units() { return static_cast<int>(engine().FindAll<Enemy>().size()); }
    PlayerHealth* PlayerBase() {
        // Cars carry a PlayerHealth as well, so the type picks out the base.
        for (PlayerHealth* h : engine().FindAll<PlayerHealth>())
            if (h->PLayerType() == PLayerType::Base) return h;
        return nullptr;
    }
    // Board items of a kind, those still flying to their slot included.
    int Items(MergeItemData::ItemType type) {
        int n = 0;
        // An item already marked for destruction can still be found until the frame ends, so it is
        // left out of the count.
        for (const MergeableObject* item : engine().FindAll<MergeableObject>())
            n += item->ItemData() && item->ItemData()->type == type && !item->gameObject()->IsDestroyPending();
        return n;
    }
    // Frames until `done` holds, at most `limit` seconds; the seconds it took.
    template <class F>
    float Until(F done, float limit) {
        // The condition is tested before each frame, so one that already holds gives 0 without a
        // frame run. If the limit passes first the result is -1, which is why callers assert that
        // it is at least 0.
        for (int f = 0; f < static_cast<int>(limit * 60); ++f) {
            if (done()) return f * kFrame;
            Frames(1);
        }
        return done() ? limit : -1;
    }

    // The base's waves and growth, its waves started at once by a hit.
    static void StartGrowing(EnemyBase& base, float growAfter, float growth, float top, std::vector<EnemyWave> waves) {
        // All fields come before the hit, since the hit releases the first wave at once with the
        // values it finds.
        base._startSpawnDelay = 0;
        base._growAfter = growAfter;
        base._repeatGrowth = growth;
        base._maxGrowth = top;
        base._enemyWaves = std::move(waves);
        HealthOf(base).GetDamage(1);
    }

    // A walker's usual values for these tests. The damage to a base, 7, differs from the damage to
    // a car, 6, so a loss of health tells which of the two was dealt. The drop chance is 0, so
    // food appears only where a test asks for it.
    static EnemyWaveParam Entry(int count, content::UnitLook look = content::UnitLook::Walker) {
        EnemyWaveParam p;
        p.EnemyTemplate = &content::EnemyTemplates::For(look);
        p.Count = count;
        p.Speed = 2.5f;
        p.Damage = 7;
        p.DamageCar = 6;
        p.Health = 30;
        p.AttackRate = 1;
        p.ChanceToDrop = 0;
        return p;
    }
};
} // namespace

TEST_F(EnemyWaves, ABaseNeverHitReleasesNothing) {
    EnterBattle();
    // An unhit base wakes by itself after the design's wakeAfter and its start delay, so these 20
    // seconds have to stay shorter than that wait.
    Frames(60 * 20);
    EXPECT_EQ(Units(), 0);
    EXPECT_EQ(Base().WavesReleased(), 0);
    EXPECT_FLOAT_EQ(HealthOf(Base()).CurrentHealth(), HealthOf(Base()).StartHealth());
}

TEST_F(EnemyWaves, TheFirstWaveComesWhenTheStartDelayHasAddedUpInFrameTimeAfterTheFirstHit) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 3;
    HealthOf(base).GetDamage(1);
    // 178 frames are two short of 3 seconds. The sum of the frame times may miss 3 by a rounding
    // error, so the release may come up to three frames later.
    Frames(178);
    EXPECT_EQ(base.WavesReleased(), 0) << "not before 3 s";
    const float more = Until([&] { return base.WavesReleased() == 1; }, 0.1f);
    ASSERT_GE(more, 0) << "released by the frame at which the sum reaches 3 s";
    EXPECT_LE(more, 3 * kFrame);
    // Game time paused stops the next delay too.
    eng::Time::SetTimeScale(0);
    Frames(60 * 30);
    // The time scale is not part of the battle, so it is set back before the test ends.
    eng::Time::SetTimeScale(1);
    EXPECT_EQ(base.WavesReleased(), 1);
}

TEST_F(EnemyWaves, WavesFollowInOrderAfterTheirDelaysAndTheLastOneRepeats) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    // One, two and three units, so each release shows which wave it was.
    base._enemyWaves = {{{Entry(1)}, 5}, {{Entry(2)}, 5}, {{Entry(3)}, 8}};
    HealthOf(base).GetDamage(1);
    // The hit has already released the first wave, so it is entered by hand; the loop sees only
    // the later ones.
    std::vector<std::pair<float, int>> releases = {{0.0f, base.UnitsReleased()}};
    int seen = base.WavesReleased();
    for (int f = 1; f <= 60 * 27; ++f) {
        Frames(1);
        if (base.WavesReleased() == seen) continue;
        seen = base.WavesReleased();
        releases.emplace_back(f * kFrame, base.UnitsReleased());
    }
    // The second number is the running total of units: 1, then 1 + 2 = 3, then 3 + 3 = 6, and 3
    // more with each repeat. The times add the delays of 5, 5 and then 8 seconds, so 27 seconds
    // hold five releases and the sixth would come at 34.
    const std::vector<std::pair<float, int>> expected = {{0, 1}, {5, 3}, {10, 6}, {18, 9}, {26, 12}};
    ASSERT_EQ(releases.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(releases[i].first, expected[i].first, 2.5f * kFrame) << "release " << i;
        EXPECT_EQ(releases[i].second, expected[i].second) << "release " << i;
    }
}

// A level that neither side is winning still ends: each repeat of the last wave comes back
// stronger, health and damage alike, up to the top of its growth.
TEST_F(EnemyWaves, EveryRepeatOfTheLastWaveComesBackStrongerUpToItsTop) {
    EnterBattle();
    EnemyBase& base = Base();
    // Growth starts at once, doubles with each repeat and stops at 4. The releases come at 0, 1,
    // 6, 11 and 16 seconds. The first two are the waves as given, with 30 health; the repeats have
    // 30 x 2 = 60, 30 x 4 = 120, and 120 again, because 8 is over the top.
    StartGrowing(base, 0, 2, 4, {{{Entry(1)}, 1}, {{Entry(1)}, 5}});
    std::vector<float> healths;
    int seen = 0;
    for (int f = 0; f <= 60 * 22 && healths.size() < 5; ++f) {
        // Starting from 0, this catches the wave the hit released before the loop, in the very
        // first round.
        if (base.WavesReleased() != seen) {
            seen = base.WavesReleased();
            float newest = 0;
            // Strength does not fall from one release to the next, so the highest start health on
            // the field is that of the newest unit.
            for (Enemy* unit : engine().FindAll<Enemy>())
                newest = std::max(newest, unit->GetComponent<EnemyHealth>()->StartHealth());
            healths.push_back(newest);
        }
        Frames(1);
    }
    EXPECT_EQ(healths, (std::vector<float>{30, 30, 60, 120, 120})) << "first, last, then each repeat";
    EXPECT_FLOAT_EQ(base.Growth(), 4);
    nlohmann::json dump = nlohmann::json::object();
    engine().DumpState(dump);
    EXPECT_FLOAT_EQ(dump["battle"]["enemyBases"][0]["growth"].get<float>(), 4);
}

// Before its time to grow, a repeat comes back as the wave was: a level played to its end in the
// usual time never meets the growth.
TEST_F(EnemyWaves, RepeatsBeforeTheTimeToGrowAreAsTheWaveWas) {
    EnterBattle();
    EnemyBase& base = Base();
    // Releases come at 0, 5, 10 and 15 seconds, all before 18, so after 19 seconds there are four
    // and the growth is still 1. The fifth, at 20 seconds, is the first to double.
    StartGrowing(base, 18, 2, 100, {{{Entry(1)}, 5}});
    Frames(60 * 19);
    EXPECT_EQ(base.WavesReleased(), 4);
    EXPECT_FLOAT_EQ(base.Growth(), 1);
    Until([&] { return base.WavesReleased() == 5; }, 2);
    EXPECT_FLOAT_EQ(base.Growth(), 2) << "the repeat at 20 s, past 18 s, grows";
}

// A base the player never hits still starts its waves, the given time after the route was handed
// over: no level waits for ever.
TEST_F(EnemyWaves, ABaseNeverHitWakesByItselfAfterTheRouteIsHandedOver) {
    EnterBattle();
    EnemyBase& base = Base();
    const float wake = content::EnemyDesign::Loaded().wakeAfter;
    ASSERT_GT(wake, 0);
    const float first = Until([&] { return base.WavesReleased() > 0; }, wake + base._startSpawnDelay + 1);
    EXPECT_NEAR(first, wake + base._startSpawnDelay, 0.2f) << "counted from the hand-over, a few frames back";
    EXPECT_FLOAT_EQ(HealthOf(base).CurrentHealth(), HealthOf(base).StartHealth()) << "woken, not hit";
}

TEST_F(EnemyWaves, AnEntryOfNoneReleasesNothingAndOneOfThreeReleasesThreeAtTheGateInOneFrame) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    base._enemyWaves = {{{Entry(0), Entry(3, content::UnitLook::Brute)}, 10}};
    HealthOf(base).GetDamage(1);
    // No frame runs between the hit and this search, so the three units have not yet left the
    // gate.
    std::vector<Enemy*> units = engine().FindAll<Enemy>();
    ASSERT_EQ(units.size(), 3u);
    const eng::Vec3 gate = base.gameObject()->transform().Find("SpawnPoint")->position();
    for (Enemy* unit : units) {
        // All three share one point at release; nothing spreads them out when they are made.
        EXPECT_LT(eng::Vec3::Distance(unit->transform().position(), gate), 1e-3f);
        EXPECT_EQ(unit->gameObject()->name().rfind("Brute", 0), 0u) << unit->gameObject()->name();
        EXPECT_FLOAT_EQ(unit->GetComponent<EnemyHealth>()->StartHealth(), 30);
    }
}

TEST_F(EnemyWaves, UnitsGetEverUpperPrioritiesAcrossLevelsOfTheRun) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    base._enemyWaves = {{{Entry(2)}, 10}};
    HealthOf(base).GetDamage(1);
    std::vector<Enemy*> units = engine().FindAll<Enemy>();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0]->GetComponent<eng::NavMeshAgent>()->avoidancePriority(), 1) << "the first unit of the run";
    EXPECT_EQ(units[1]->GetComponent<eng::NavMeshAgent>()->avoidancePriority(), 2);
    // Loading the scene destroys the base that `base` refers to, so from here on it is fetched
    // again through Base().
    engine().scenes().Load("GameScene");
    Frames(4);
    Base()._startSpawnDelay = 0;
    Base()._enemyWaves = {{{Entry(1)}, 10}};
    HealthOf(Base()).GetDamage(1);
    // Two units from the first level and one from this one: the count belongs to the class and not
    // to the scene.
    EXPECT_EQ(Enemy::count(), 3) << "the count goes on in the next level";
}

// The win stops the battle behind its window: the units released before the fall stand where
// they were.
TEST_F(EnemyWaves, TheBaseFallingDuringADelayStopsTheWavesAndItsFallWinsTheLevelAndStopsItsUnits) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    base._enemyWaves = {{{Entry(2)}, 4}};
    HealthOf(base).GetDamage(1);
    ASSERT_EQ(Units(), 2);
    const eng::Vec3 spawned = engine().FindAll<Enemy>()[0]->transform().position();
    Frames(60);
    // Taken just before the fall, after a second of walking. The same unit is compared with it ten
    // seconds later.
    const eng::Vec3 before = engine().FindAll<Enemy>()[0]->transform().position();
    EXPECT_GT(eng::Vec3::Distance(engine().FindAll<Enemy>()[0]->transform().position(), spawned), 0.5f)
        << "the units walk before the fall";
    HealthOf(base).GetDamage(1e6f);
    EXPECT_EQ(GameLoopManager::Instance()->result(), GameLoopManager::Result::Won);
    EXPECT_NE(engine().Find("FortressRuin"), nullptr) << "the ruin replaces the fortress";
    EXPECT_EQ(engine().Find("FortressStage"), nullptr);
    // With a delay of 4 seconds, waves still running would have released at 4 and at 8 seconds
    // within this time.
    Frames(60 * 10);
    EXPECT_EQ(base.WavesReleased(), 1) << "nothing after the fall";
    std::vector<Enemy*> units = engine().FindAll<Enemy>();
    ASSERT_EQ(units.size(), 2u);
    EXPECT_LT(eng::Vec3::Distance(units[0]->transform().position(), before), 1e-4f) << "the units stand still";
}

TEST_F(EnemyWaves, TwoBasesWinOnceAtTheSecondFall) {
    EnterBattle(kTwoBases);
    ASSERT_EQ(Bases().size(), 2u);
    EXPECT_EQ(EnemyBaseManager::Instance()->BaseAliveCount(), 2);
    HealthOf(Base(0)).GetDamage(1e6f);
    EXPECT_EQ(GameLoopManager::Instance()->result(), GameLoopManager::Result::None);
    HealthOf(Base(1)).GetDamage(1e6f);
    // The second base is hit again after its fall. If a fallen base could fall twice, the win
    // would be counted twice and the level would advance by two.
    HealthOf(Base(1)).GetDamage(1e6f);
    EXPECT_EQ(GameLoopManager::Instance()->result(), GameLoopManager::Result::Won);
    // The level advanced once: to the next of the world, or to the next world after its last.
    const bool last = kTwoBases + 1 == static_cast<int>(content::WorldDesigns()[0].levels.size());
    EXPECT_EQ(SaveManager::SaveData().worldIndex, last ? 1 : 0);
    EXPECT_EQ(SaveManager::SaveData().levelIndex, last ? 0 : kTwoBases + 1);
}

TEST_F(EnemyWaves, AUnitWalksRoundAWallToTheBaseAndAttacksAtOnceThenEveryRateUntilItDies) {
    EnterBattle();
    // A wall across the way from the gate to the base.
    eng::GameObject* wall = eng::GameObject::Create("Wall");
    // The wall is 14 wide and centred on x = 0, so it reaches from -7 to 7. A unit that goes round
    // it has to pass beyond 7 on one side, which is what `widest` is checked for.
    wall->transform().SetPosition({0, 0, 12});
    wall->AddComponent<eng::NavObstacle>([](eng::NavObstacle& o) {
        o.SetSize({14, 3, 1});
        o.SetCenter({0, 1.5f, 0});
    });
    // The obstacle gets a few frames to take effect before a unit is released and looks for its
    // way.
    Frames(10);
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    // A delay of 1000 seconds keeps the second wave out of the test, so each loss of health comes
    // from this one unit.
    base._enemyWaves = {{{Entry(1)}, 1000}};
    HealthOf(base).GetDamage(1);
    Enemy* unit = engine().FindAll<Enemy>().at(0);
    auto* animation = unit->GetComponent<EnemyAnimationController>();
    PlayerHealth* target = PlayerBase();
    ASSERT_NE(target, nullptr);
    const float full = target->CurrentHealth();
    float widest = 0;
    std::vector<float> hits;
    float last = full;
    for (int f = 1; f <= 60 * 40 && hits.size() < 4; ++f) {
        Frames(1);
        widest = std::max(widest, std::abs(unit->transform().position().x));
        if (f == 60) {
            EXPECT_EQ(animation->CurrentState(), BotAnimation::Walk);
        }
        // An attack is noticed by the fall in the base's health, and its time is the end of the
        // frame it happened in.
        if (target->CurrentHealth() < last) hits.push_back(f * kFrame);
        last = target->CurrentHealth();
    }
    ASSERT_EQ(hits.size(), 4u) << "the unit reached the base";
    EXPECT_GT(widest, 7) << "round the wall, not through it";
    // Four attacks of 7 each take 28. With an attack rate of 1 they lie one second apart, give or
    // take a frame and a half.
    EXPECT_FLOAT_EQ(target->CurrentHealth(), full - 4 * 7);
    for (size_t i = 1; i < hits.size(); ++i) EXPECT_NEAR(hits[i] - hits[i - 1], 1, 1.5f * kFrame);
    EXPECT_EQ(animation->CurrentState(), BotAnimation::Attack);
    // Its death stops the attacks though it still touches the base; it is gone a second later.
    unit->GetComponent<EnemyHealth>()->GetDamage(1000);
    EXPECT_EQ(animation->CurrentState(), BotAnimation::Dead);
    const float after = target->CurrentHealth();
    // The dead unit stays for its last second: after 59 frames it is still there, after 61 it is
    // gone.
    Frames(59);
    EXPECT_EQ(Units(), 1);
    Frames(2);
    EXPECT_EQ(Units(), 0);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), after);
}

TEST_F(EnemyWaves, LeavingTheBasesTriggerStopsTheAttacksAndTouchingItAgainAttacksAtOnce) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    base._enemyWaves = {{{Entry(1)}, 1000}};
    HealthOf(base).GetDamage(1);
    PlayerHealth* target = PlayerBase();
    const float full = target->CurrentHealth();
    ASSERT_GE(Until([&] { return target->CurrentHealth() < full; }, 40), 0);
    auto* trigger = engine().Find("PlayerBase")->GetComponent<eng::BoxCollider>();
    // Switching the collider off ends the contact as walking away would, while the unit keeps its
    // place and can touch the base again as soon as it is back on.
    trigger->SetEnabled(false);
    const float left = target->CurrentHealth();
    // Three seconds at one attack a second would cost the base about 21 health if the attacks went
    // on.
    Frames(60 * 3);
    EXPECT_FLOAT_EQ(target->CurrentHealth(), left) << "no attack outside the trigger";
    trigger->SetEnabled(true);
    Frames(2);
    // Two frames are far too short for a second attack at this rate, so a loss of exactly 7 shows
    // one attack on contact.
    EXPECT_FLOAT_EQ(target->CurrentHealth(), left - 7) << "back in contact: an attack at once";
}

TEST_F(EnemyWaves, ARammedCarLosesTheCarDamageAfterItsResistanceAndShowsTheImpactWhileTheBaseLosesNothing) {
    EnterBattle();
    // The health components keep the template's address, so it is static and outlives them. It
    // builds an empty object, which the test then finds by its name.
    static const eng::Template spark("TestImpact", [](eng::GameObject&) {});
    // Makes a box on the player's layer, 16 wide so that the walker cannot miss it. It has no
    // NavObstacle, so the unit does not plan a way round it.
    auto blocker = [&](const char* name, PLayerType type, float z) {
        eng::GameObject* car = eng::GameObject::Create(name);
        car->SetLayer(eng::Layers::NameToLayer("Player"));
        car->transform().SetPosition({0, 0, z});
        car->AddComponent<eng::BoxCollider>([](eng::BoxCollider& b) {
            b.SetSize({16, 2, 0.6f});
            b.SetCenter({0, 1, 0});
        });
        return car->AddComponent<PlayerHealth>([&](PlayerHealth& h) {
            h._playerType = type;
            h._startHealth = 100;
            h._resistancePercent = 0.25f;
            h._impactEffect = &spark;
        });
    };
    // The unit comes from the far side, so it meets the car at 20 first and the barricade at 14
    // after it. Once its z is below 12 it has passed both.
    PlayerHealth* car = blocker("Car", PLayerType::Car, 20);
    PlayerHealth* wall = blocker("Barricade", PLayerType::Base, 14);
    Frames(2);
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    base._enemyWaves = {{{Entry(1)}, 1000}};
    HealthOf(base).GetDamage(1);
    ASSERT_GE(Until([&] { return engine().FindAll<Enemy>().at(0)->transform().position().z < 12; }, 20), 0);
    // The car damage of 6 less a resistance of a quarter is 4.5, which leaves 95.5.
    EXPECT_FLOAT_EQ(car->CurrentHealth(), 100 - 6 * 0.75f);
    EXPECT_FLOAT_EQ(wall->CurrentHealth(), 100) << "a base is only hurt by attacks";
    eng::GameObject* impact = engine().Find("TestImpact");
    ASSERT_NE(impact, nullptr);
    EXPECT_NEAR(impact->transform().position().z, 20, 1) << "at the contact";
}

TEST_F(EnemyWaves, HitsDropFoodByTheWavesChanceButSetUpAndAChanceOfNoneNever) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    // Both units have 1000 health, so they outlive all the hits below. They differ only in their
    // drop chance, 1 and 0.
    EnemyWaveParam sure = Entry(1), never = Entry(1);
    sure.ChanceToDrop = 1;
    sure.Health = 1000;
    never.Health = 1000;
    base._enemyWaves = {{{sure, never}, 1000}};
    HealthOf(base).GetDamage(1);
    // Counted after the release, so a drop made while the unit's health is set up would already be
    // in this number and would not be seen below.
    const int before = Items(MergeItemData::ItemType::Food);
    Frames(2);
    EXPECT_EQ(Items(MergeItemData::ItemType::Food), before) << "no drop at release or at the first frame";
    std::vector<Enemy*> units = engine().FindAll<Enemy>();
    ASSERT_EQ(units.size(), 2u);
    for (int i = 0; i < 3; ++i) units[0]->GetComponent<EnemyHealth>()->GetDamage(1);
    EXPECT_EQ(Items(MergeItemData::ItemType::Food), before + 3) << "one per hit";
    // Fifty hits, so that even a small chance above none would be likely to show.
    for (int i = 0; i < 50; ++i) units[1]->GetComponent<EnemyHealth>()->GetDamage(1);
    EXPECT_EQ(Items(MergeItemData::ItemType::Food), before + 3);
}

TEST_F(EnemyWaves, DamageToABaseTurnsIntoChestsOnePerHitWithWhatWentOverKept) {
    EnterBattle(kTwoBases);
    auto lootOf = [](EnemyBase& base) { return base.GetComponent<EnemyBaseResourceSpawner>(); };
    auto barOf = [](EnemyBase& base) {
        return base.gameObject()->transform().Find("LootBar")->gameObject().GetComponent<eng::WorldBar>();
    };
    EnemyBase& base = Base(0);
    EnemyBaseResourceSpawner* loot = lootOf(base);
    eng::WorldBar* bar = barOf(base);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy()) << "shown once the battle is open";
    EXPECT_FLOAT_EQ(bar->fill(), 0);
    loot->_needDmgToSpawn = {100, 150};
    // The start health is raised far above the hits, so that none of the steps brings the base
    // down.
    HealthOf(base).SetStartHealth(1e6f);
    struct Step {
        float hit, fill, kept;
        int level, chests;
    };
    // 60 of 100 fills 0.6. The next 60 makes 120, which gives a chest, keeps 20 and moves on to
    // the threshold of 150. Then 20 + 100 = 120 fills 0.8. The last 40 makes 160: a second chest,
    // 10 kept, and the level stays at 1 because the last threshold repeats. On a hit that gives a
    // chest the bar shows full, not what is carried over.
    const Step steps[] = {{60, 0.6f, 60, 0, 0}, {60, 1, 20, 1, 1}, {100, 0.8f, 120, 1, 1}, {40, 1, 10, 1, 2}};
    const int before = Items(MergeItemData::ItemType::Chest);
    for (const Step& s : steps) {
        SCOPED_TRACE("hit " + std::to_string(s.hit));
        HealthOf(base).GetDamage(s.hit);
        EXPECT_NEAR(bar->fill(), s.fill, 1e-4f);
        EXPECT_NEAR(loot->CurrentDamage(), s.kept, 1e-3f);
        EXPECT_EQ(loot->CurrentLevel(), s.level);
        EXPECT_EQ(Items(MergeItemData::ItemType::Chest), before + s.chests);
    }
    // The killing hit counts whole and still gives its chest; the fall hides the bar.
    HealthOf(base).GetDamage(1e7f);
    EXPECT_EQ(Items(MergeItemData::ItemType::Chest), before + 3);
    EXPECT_FALSE(bar->gameObject()->activeInHierarchy());

    // One chest for a huge hit; the rest comes out one chest per later hit.
    EnemyBase& other = Base(1);
    lootOf(other)->_needDmgToSpawn = {100};
    HealthOf(other).SetStartHealth(1e6f);
    HealthOf(other).GetDamage(1000);
    EXPECT_NEAR(lootOf(other)->CurrentDamage(), 900, 1e-3f);
    EXPECT_EQ(Items(MergeItemData::ItemType::Chest), before + 4);
    // Each hit adds 1 and takes 100 for its chest: 900 becomes 801, then 702, and after nine hits
    // 9 is left. That gives nine more chests, 4 + 9 = 13. The tenth hit makes 10, which is below
    // 100 and gives none.
    for (int i = 1; i <= 9; ++i) HealthOf(other).GetDamage(1);
    EXPECT_NEAR(lootOf(other)->CurrentDamage(), 9, 1e-3f);
    EXPECT_EQ(Items(MergeItemData::ItemType::Chest), before + 13);
    HealthOf(other).GetDamage(1);
    EXPECT_EQ(Items(MergeItemData::ItemType::Chest), before + 13) << "the carry is used up";
}

TEST_F(EnemyWaves, ABaseBurnsFromHalfItsHealthAndItsBarInTheBattleInterfaceFollowsIt) {
    EnterBattle();
    EnemyBase& base = Base();
    EnemyHealth& health = HealthOf(base);
    eng::Transform& root = base.gameObject()->transform();
    auto burning = [&] {
        // Counts only the fires that are switched on, since they are children of the base even
        // while it does not burn.
        int lit = 0;
        for (eng::Transform* child : root.children())
            lit += child->gameObject().name() == "Fire" && child->gameObject().activeSelf();
        return lit;
    };
    std::vector<EnemyBaseHpBar*> bars = engine().FindAll<EnemyBaseHpBar>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->Base(), &health);
    eng::Image* fill = bars[0]->_fill.Get();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    health.GetDamage(health.StartHealth() * 0.49f);
    EXPECT_EQ(burning(), 0) << "0.51 left";
    EXPECT_NEAR(fill->fillAmount(), 0.51f, 1e-4f);
    // This brings the health to one half, and the half itself already counts as burning.
    health.GetDamage(health.StartHealth() * 0.01f);
    EXPECT_EQ(burning(), 3) << "0.5 left";
    // More than is left, so the base falls; the bar has to stop at 0 and not go below.
    health.GetDamage(health.StartHealth());
    EXPECT_EQ(burning(), 0) << "the ruin does not burn";
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
}

TEST_F(EnemyWaves, TheStateDumpShowsEachBaseAndTheUnits) {
    EnterBattle(kTwoBases);
    EnemyBase& base = Base(1);
    base._startSpawnDelay = 0;
    base._enemyWaves = {{{Entry(3)}, 1000}};
    HealthOf(base).GetDamage(50);
    Frames(2);
    // Kills one of the three units. The dump leaves it out of "alive" at once, although its object
    // remains for about a second, while "released" still counts it.
    engine().FindAll<Enemy>().at(0)->GetComponent<EnemyHealth>()->GetDamage(1000);
    nlohmann::json dump = nlohmann::json::object();
    engine().DumpState(dump);
    const nlohmann::json& battle = dump["battle"];
    ASSERT_EQ(battle["enemyBases"].size(), 2u);
    const nlohmann::json& second = battle["enemyBases"][1];
    EXPECT_FLOAT_EQ(second["maxHealth"].get<float>(), HealthOf(base).StartHealth());
    EXPECT_FLOAT_EQ(second["health"].get<float>(), HealthOf(base).StartHealth() - 50);
    EXPECT_EQ(second["wavesReleased"], 1);
    // Only the second base was hit, so the first has to be still asleep: a hit does not wake its
    // neighbour.
    EXPECT_EQ(battle["enemyBases"][0]["wavesReleased"], 0);
    const float x = second["screen"][0], y = second["screen"][1];
    EXPECT_GT(x, 270) << "the second base stands on the right";
    EXPECT_GT(y, 480) << "across the field, above the board";
    EXPECT_EQ(battle["enemies"], nlohmann::json({{"alive", 2}, {"released", 3}}));
}

TEST_F(EnemyWaves, ABaseWithoutWavesOrChestThresholdsSaysSoAndReleasesAndDropsNothing) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    base._enemyWaves.clear();
    auto* loot = base.GetComponent<EnemyBaseResourceSpawner>();
    loot->_needDmgToSpawn.clear();
    eng::LogCapture capture;
    const int chests = Items(MergeItemData::ItemType::Chest);
    HealthOf(base).GetDamage(200);
    // An empty list and a threshold of 0 are two different mistakes, each with its own message, so
    // the base is hit once with each of them.
    loot->_needDmgToSpawn = {0};
    HealthOf(base).GetDamage(10);
    Frames(60);
    EXPECT_EQ(Units(), 0);
    EXPECT_EQ(Items(MergeItemData::ItemType::Chest), chests);
    EXPECT_TRUE(capture.Contains("has no waves to release"));
    EXPECT_TRUE(capture.Contains("has no chest thresholds"));
    EXPECT_TRUE(capture.Contains("is not above 0"));
}

TEST_F(EnemyWaves, ARepeatingLastWaveWithoutADelayWaitsAFrameEachTime) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    base._enemyWaves = {{{Entry(1)}, 0}};
    HealthOf(base).GetDamage(1);
    EXPECT_EQ(base.WavesReleased(), 1);
    Frames(10);
    // One wave comes from the hit and one from each of the ten frames, 11 in all. The wait of one
    // frame keeps a delay of 0 from releasing without end inside a single frame.
    EXPECT_NEAR(base.WavesReleased(), 11, 1);
}

TEST_F(EnemyWaves, WithoutAResourceKeeperOrAnyBaseToHitDropsAndAttacksAreSaidAndSkipped) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    EnemyWaveParam sure = Entry(1);
    sure.ChanceToDrop = 1;
    base._enemyWaves = {{{sure}, 1000}};
    HealthOf(base).GetDamage(1);
    eng::LogCapture capture;
    eng::Destroy(engine().Find("ResourceSpawner"));
    // The destroyed object is gone only after a frame, so the drops are tried after that.
    Frames(1);
    Enemy* unit = engine().FindAll<Enemy>().at(0);
    unit->GetComponent<EnemyAttacker>()->SetPlayerBase(nullptr);
    unit->GetComponent<EnemyHealth>()->GetDamage(1);
    // Half the health is enough to earn a chest but leaves the base standing. Its fall would win
    // the level and stop the unit, which still has to walk up to the player's base below.
    HealthOf(base).GetDamage(HealthOf(base).StartHealth() / 2);
    EXPECT_TRUE(capture.Contains("the food drop is lost"));
    EXPECT_TRUE(capture.Contains("the chest is lost"));
    // With no base to hit, the unit reaches the base's trigger, which carries no health of its own.
    ASSERT_GE(Until([&] { return capture.Contains("it does not attack"); }, 40), 0);
    EXPECT_FLOAT_EQ(PlayerBase()->CurrentHealth(), PlayerBase()->StartHealth());
}

TEST_F(EnemyWaves, AUnitsAnimationHoldsOneStateAtATimeAndItsClipsRaiseNoAttack) {
    EnterBattle();
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    base._enemyWaves = {{{Entry(1)}, 1000}};
    HealthOf(base).GetDamage(1);
    auto* animation = engine().FindAll<Enemy>().at(0)->GetComponent<EnemyAnimationController>();
    eng::Animator* animator = animation->_animator.Get();
    ASSERT_NE(animator, nullptr);
    // Joins the names of all the states that are set, so a result of just "Walk" also shows that
    // the other three are off.
    auto set = [&] {
        std::string on;
        for (const char* p : {"Idle", "Walk", "Attack", "Dead"})
            if (animator->GetBool(p)) on += p;
        return on;
    };
    animation->PlayAnimation(BotAnimation::Walk);
    animation->PlayAnimation(BotAnimation::Walk);
    EXPECT_EQ(set(), "Walk") << "the same state again stays set";
    animation->PlayAnimation(BotAnimation::Attack);
    EXPECT_EQ(set(), "Attack");
    for (const auto& state : content::EnemyTemplates::Controller()->states)
        EXPECT_TRUE(state.clip.events.empty()) << state.name << ": attacks keep to the contact with the base";
}

TEST_F(EnemyWaves, AGunOnTheBaseShootsTheWalkersDownAndTheirFoodFliesToTheBoard) {
    EnterBattle();
    std::vector<PlayerBaseGunSpawner*> guns = engine().FindAll<PlayerBaseGunSpawner>();
    ASSERT_EQ(guns.size(), 1u);
    guns[0]->SpawnWeaponWithIndex(0);
    EnemyBase& base = Base();
    base._startSpawnDelay = 0;
    EnemyWaveParam entry = Entry(3);
    entry.ChanceToDrop = 1;
    base._enemyWaves = {{{entry}, 1000}};
    const int food = Items(MergeItemData::ItemType::Food);
    HealthOf(base).GetDamage(1);
    ASSERT_EQ(Units(), 3);
    // Waiting for no units covers the second each dead walker stays on the field as well.
    ASSERT_GE(Until([&] { return Units() == 0; }, 40), 0) << "every walker falls to the gun";
    // Food drops per hit and not per death, so a walker that takes several shots gives more than
    // one; hence at least three and not exactly three.
    EXPECT_GE(Items(MergeItemData::ItemType::Food), food + 3) << "one food at least for each";
}
