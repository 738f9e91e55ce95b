// The gun templates and data/weapons.json as the game ships them, and guns deployed on the base
// of a real battle entered from the menu.
#include <fstream>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Readers/DataFile.h"
#include "content/Readers/WeaponValues.h"
#include "content/Templates/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Guns/Bullet.h"
#include "game/Gameplay/Guns/BulletWeapon.h"
#include "game/Gameplay/Guns/FlameTrigger.h"
#include "game/Gameplay/Guns/FlameTrow.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Gameplay/Health/PlayerHealthBar.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/RunConvoy.h"

namespace {
// Reads the given values under the name weapons.json and returns the refusal's text, or an empty
// string when they are accepted. The source's path is what puts the file name into the message.
std::string ErrorOf(const nlohmann::json& file) {
    auto source = std::make_shared<content::DataSource>();
    source->path = "weapons.json";
    source->json = file;
    try {
        content::ReadWeaponValues(content::DataEntry(source));
    } catch (const content::DataError& e) {
        return e.what();
    }
    return "";
}

// A literal held in the test, not the file on disk, so the cases don't depend on later balancing.
// It is parsed anew on each call, which gives every case a fresh copy to spoil.
nlohmann::json Shipped() {
    return nlohmann::json::parse(R"({
      "guns": {
        "minigun": {"delay": 0.25, "range": 8, "damage": 6, "bulletSpeed": 40, "push": 2},
        "flameThrower": {"delay": 0.3, "range": 5, "damage": 5, "flameLength": 5, "flameWidth": 2.6},
        "mortar": {"delay": 1.6, "range": 11, "damage": 25, "bulletSpeed": 25, "push": 0, "areaRadius": 3},
        "turret": {"delay": 0.6, "range": 10, "damage": 14, "bulletSpeed": 35, "push": 2}},
      "bullets": {"lifetime": 3, "maxFlight": 60},
      "healthBars": {"lerpDuration": 0.3, "waitBeforeOffDuration": 1, "lerpAlphaDuration": 0.5}})");
}
} // namespace

TEST(WeaponValues, DelaysRangesDamagesAndSpeedsOfZeroOrLessAreRefusedNamingTheEntry) {
    struct Case {
        const char* pointer;
        nlohmann::json value;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"/guns/minigun/delay", 0, "weapons.json: guns.minigun.delay: 0 is not a number above 0"},
        {"/guns/flameThrower/delay", -0.5, "guns.flameThrower.delay: -0.5 is not a number above 0"},
        {"/guns/turret/range", 0, "guns.turret.range: 0 is not a number above 0"},
        {"/guns/mortar/areaRadius", 0, "guns.mortar.areaRadius: 0 is not a number above 0"},
        {"/guns/mortar/bulletSpeed", "fast", "guns.mortar.bulletSpeed"},
        {"/guns/minigun/push", -1, "guns.minigun.push: -1 is below 0"},
        {"/bullets/lifetime", 0, "bullets.lifetime: 0 is not a number above 0"},
        {"/healthBars/lerpAlphaDuration", -1, "healthBars.lerpAlphaDuration: -1 is below 0"},
        {"/guns/minigun/rate", 1, "unknown member 'rate'"},
    };
    for (const Case& c : cases) {
        nlohmann::json file = Shipped();
        // Assigning through a JSON pointer replaces a member that exists and adds one that
        // doesn't. The "/guns/minigun/rate" case relies on the latter to get its unknown member.
        file[nlohmann::json::json_pointer(c.pointer)] = c.value;
        const std::string error = ErrorOf(file);
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error << "\nwanted: " << c.message;
    }
    // The unspoiled values must pass, or the errors above could come from something other than the
    // one changed value.
    EXPECT_EQ(ErrorOf(Shipped()), "");
    EXPECT_GT(content::Weapons().minigun.delay, 0) << "the shipped file reads";
}

TEST_F(EngineFixture, TheFourGunsComeByIndexWithTheirKindAndTheirRangeOff) {
    ASSERT_EQ(content::WeaponTemplates::All().size(), 4u);
    EXPECT_EQ(content::WeaponTemplates::For(4), nullptr);
    EXPECT_EQ(content::WeaponTemplates::For(-1), nullptr);
    // The position in this list is the gun's index, the same number `SpawnNeWeapon` takes below: 0
    // is the minigun, 1 the flame thrower, 2 the mortar and 3 the turret. Reordering the templates
    // breaks both tests.
    const WeaponType kinds[] = {WeaponType::Machinegun, WeaponType::Flame, WeaponType::Cannon, WeaponType::Simple};
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* gun = content::WeaponTemplates::For(i)->Instantiate();
        Weapon* weapon = gun->GetComponent<Weapon>();
        ASSERT_NE(weapon, nullptr) << i;
        EXPECT_EQ(weapon->WeaponType(), kinds[i]) << i;
        EXPECT_FALSE(weapon->_collider->enabled()) << "gun " << i << " sees nobody until mounted";
        EXPECT_GT(weapon->FireRate(), 0);
        // Guns that shoot bullets and guns that spray flame keep different parts, so the cast
        // picks which ones to check. Index 1 is the flame gun and goes to the else branch.
        if (auto* bullets = dynamic_cast<BulletWeapon*>(weapon)) {
            EXPECT_EQ(bullets->_guns.size(), bullets->_fireEffects.size()) << "a flash per barrel";
            eng::GameObject* shot = bullets->_bullet->Instantiate();
            EXPECT_EQ(shot->GetComponent<Bullet>()->_isAOE, i == 2) << "only the mortar blasts";
        } else {
            EXPECT_NE(dynamic_cast<FlameTrow*>(weapon)->_flameCollider.Get(), nullptr);
        }
    }
}

namespace {
class BaseGuns : public EngineFixture {
protected:
    // Enters the battle as a player would, by tapping the start button. The tutorial is marked
    // finished before the menu is loaded, since a fresh save would lead to the tutorial scene
    // instead. The tests assert the scene themselves, because a constructor can't stop a test with
    // ASSERT.
    BaseGuns() {
        content::RegisterAll(engine());
        finished_tutorial::Mark();
        engine().scenes().LoadNow("Menu");
        Frames(2);
        // The button's rectangle is read outside the normal frame flow, so the layout is brought
        // up to date first; the tap is aimed at its centre.
        eng::Canvas::ForceUpdateCanvases();
        const eng::Vec2 start = engine().Find("StartButton")->GetComponent<eng::RectTransform>()->ScreenRect().center();
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, start);
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, start);
        Frames(4);
    }
};
} // namespace

TEST_F(BaseGuns, TheBaseTakesThreeGunsOnItsRoofAndTheDumpNamesThem) {
    ASSERT_EQ(engine().scenes().current(), "GameScene");
    PlayerBaseManager* base = PlayerBaseManager::Instance();
    ASSERT_NE(base, nullptr);
    // Set before any gun is spawned, so that the mortar's range at the end of the test shows
    // whether the bonus was applied on deployment.
    DamageUpgradeManager::Instance()->SetPlusRadius(1.5f);
    // The order differs from the index order on purpose: the dump must list the guns as they were
    // deployed. The first three calls find a free place; before the fourth, index 3, there is
    // none, and spawning it anyway must leave the base unchanged.
    for (int index : {2, 0, 1, 3}) {
        EXPECT_EQ(base->HasFreeSlot(), index != 3);
        base->SpawnNeWeapon(index);
    }
    Frames(2);
    nlohmann::json dump = nlohmann::json::object();
    engine().DumpState(dump);
    EXPECT_EQ(dump["battle"]["playerBase"]["guns"], nlohmann::json({"Mortar", "Minigun", "FlameThrower"}));
    EXPECT_EQ(dump["battle"]["playerBase"]["freeGunPoints"], 0);
    for (Weapon* gun : engine().FindAll<Weapon>()) {
        EXPECT_EQ(gun->transform().parent()->gameObject().name(), "GunPoint");
        EXPECT_TRUE(gun->_collider->enabled());
    }
    const auto* mortar = engine().Find("Mortar")->GetComponent<Weapon>();
    // A range of 11 would become 12.5; a bonus applied twice would give 14.
    EXPECT_FLOAT_EQ(mortar->Range(), content::Weapons().mortar.range + 1.5f) << "the bonus of the moment, once";
}

TEST_F(BaseGuns, TheBasesBarStaysHiddenAtTheStartAndShowsOnAHit) {
    ASSERT_EQ(engine().scenes().current(), "GameScene");
    PlayerHealthBar* bar = engine().FindFirst<PlayerHealthBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->_visual->activeSelf());
    // The bar must appear within the damage call itself, as no frame is run between the hit and
    // the check.
    bar->_playerHealth->GetDamage(50);
    EXPECT_TRUE(bar->_visual->activeSelf());
}

// As a developer runs it: START tapped where the menu's dump shows it, then U twice in the battle.
TEST_F(EngineFixture, KeyUInABattleDeploysRandomGunsThatTheStateDumpNames) {
    // A folder of its own: the test's engine holds its own data folder.
    std::filesystem::create_directories(dataDir() / "run");
    // The separate processes below read their save from this folder, so the finished tutorial has
    // to be written there rather than marked in the test's own engine.
    finished_tutorial::WriteSave(dataDir() / "run");
    const std::string dir = (dataDir() / "run").string(), menu = dir + "/menu.json", battle = dir + "/battle.json";
    ASSERT_EQ(
        RunConvoy("--headless --scene Menu --frames 3 --data-dir '" + dir + "' --dump-state '" + menu + "'").status, 0);
    std::vector<float> at;
    const nlohmann::json shown = nlohmann::json::parse(std::ifstream(menu));
    for (const auto& o : shown["objects"])
        if (o["name"] == "StartButton") at = o["position"].get<std::vector<float>>();
    // If the dump has no start button, `at` stays empty and the test stops here, before the
    // coordinates are read.
    ASSERT_EQ(at.size(), 3u);
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the second run opens it. The tap comes first, and the gap before the keys leaves time
    // for the battle to load.
    std::ofstream(dir + "/keys.txt") << "5 down " << at[0] << " " << at[1] << "\n6 up " << at[0] << " " << at[1]
                                     << "\n30 key U\n40 key U\n";
    ASSERT_EQ(RunConvoy("--headless --scene Menu --frames 60 --seed 5 --data-dir '" + dir + "' --input '" + dir +
                        "/keys.txt' --dump-state '" + battle + "'")
                  .status,
              0);
    const nlohmann::json base = nlohmann::json::parse(std::ifstream(battle))["battle"]["playerBase"];
    ASSERT_EQ(base["guns"].size(), 2u) << base;
    // The guns are random, so any of the four names will do; only their number is fixed.
    for (const auto& name : base["guns"])
        EXPECT_TRUE(name == "Minigun" || name == "FlameThrower" || name == "Mortar" || name == "Turret") << name;
    // The base has three gun points and two presses fill two of them.
    EXPECT_EQ(base["freeGunPoints"], 1);
}
