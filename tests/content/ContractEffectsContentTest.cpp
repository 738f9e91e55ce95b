// Every contract of the catalogue carried out in the first level's battle, and the effect values
// of contracts.json refused at load when they are out of range.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/Readers/ContractCatalogue.h"
#include "content/Readers/DataError.h"
#include "content/Readers/DataFile.h"
#include "content/Readers/ItemAssets.h"
#include "content/Templates/EnemyTemplates.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/Contracts/Objects/SlowedAgent.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Enemies/Enemy.h"
#include "game/Gameplay/Enemies/EnemyBase.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Gameplay/Guns/Weapon.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/content/ContractScene.h"

namespace {

namespace fs = std::filesystem;
using eng::GameObject;
using J = nlohmann::json;

// Carries out contracts by name in the battle scene, without a button. A test hands a contract in
// and then reads the board, the objects on the field, the battle's modifiers or the dumped state.
// The helpers count what is there, so a test can compare the numbers before and after.
class ContractEffects : public ContractScene {
protected:
    const TaskRequirement& Named(const std::string& name) {
        // at() throws for an unknown name, so a contract renamed in the data stops the test here
        // and not at a null pointer later.
        const TaskRequirement* task = content::ContractCatalogue::ByName().at(name);
        return *task;
    }
    // Hands the contract in as the button would: what the board holds of its items flies off,
    // then the effect runs.
    void HandIn(const std::string& name) {
        // The effect starts after the items have flown off, so the callback comes some frames
        // later. It has to come within the 40 frames below, as `done` goes away with this call.
        // What an effect sets going, such as an item flying to its slot, may need more frames from
        // the test.
        bool done = false;
        Named(name).Completed(nullptr, [&] { done = true; });
        Frames(40);
        EXPECT_TRUE(done) << name << ": its effect ran and called back";
    }
    void ClearBoard() {
        for (const auto& slot : GridManager::Instance()->Slots())
            if (MergeableObject* item = slot.Get()->CurrentObject()) {
                // Both steps are needed: destroying the item does not by itself show that the slot
                // is empty, so the slot is told so as well. The frame after the loop passes before
                // the board is used again.
                eng::Destroy(item->gameObject());
                slot.Get()->SetCurrentObject(nullptr);
            }
        Frames(1);
    }
    // Counts the items of exactly this type and level. The comparison yields true or false, which
    // is added as 1 or 0.
    int OnBoard(ItemType type, int level) const {
        int n = 0;
        for (const auto& slot : GridManager::Instance()->Slots())
            if (const MergeableObject* item = slot.Get()->CurrentObject())
                n += item->ItemData()->type == type && item->ItemData()->level == level;
        return n;
    }
    // Counts objects by name, but just those active together with all their parents, so pieces
    // prepared and still hidden give 0. The list of objects can hold empty entries, which are
    // skipped. The cast is there to reach the engine from a const method.
    int Shown(const char* name) const {
        int n = 0;
        for (const auto& g : const_cast<ContractEffects*>(this)->engine().objects())
            n += g && g->name() == name && g->activeInHierarchy();
        return n;
    }
    DamageUpgradeManager& Modifiers() { return *DamageUpgradeManager::Instance(); }
};

TEST_F(ContractEffects, CreateCar2PutsTheSecondCarItemOnTheBoard) {
    // Without this start at 0, the 1 found later could be an item that was on the board from the
    // beginning.
    ASSERT_EQ(OnBoard(ItemType::Auto, 2), 0);
    HandIn("CreateCar2");
    // Time for the new item to arrive: the effect has called back by now, but the item is not yet
    // counted on to be in a slot.
    Frames(90);
    EXPECT_EQ(OnBoard(ItemType::Auto, 2), 1);
    HandIn("CreateWeapon2");
    Frames(90);
    EXPECT_EQ(OnBoard(ItemType::Weapon, 2), 1);
}

TEST_F(ContractEffects, OnAFullBoardTheConstructedCarWaitsForASlot) {
    // A board full of what the contract does not ask for: nothing leaves it.
    ClearBoard();
    while (GridManager::Instance()->FirstFreeSlot()) Put(ItemType::Metal, 1);
    HandIn("CreateCar2");
    Frames(30);
    // The car is neither lost nor forced onto the board: it waits in the spawner's list.
    EXPECT_EQ(ResourceSpawner::Instance()->pendingObjects.size(), 1u);
    EXPECT_EQ(OnBoard(ItemType::Auto, 2), 0);
    // Two slots free and food drops: it takes one, and the retry that the drop starts places the
    // waiting car in the other.
    int freed = 0;
    // Frees the first two filled slots and no more. With one, the food could take the only room
    // and the car would go on waiting.
    for (const auto& slot : GridManager::Instance()->Slots())
        if (MergeableObject* item = slot.Get()->CurrentObject(); item && freed < 2) {
            eng::Destroy(item->gameObject());
            slot.Get()->SetCurrentObject(nullptr);
            ++freed;
        }
    Frames(1);
    ResourceSpawner::Instance()->SpawnFood({0, 0, 10});
    Frames(180);
    EXPECT_EQ(OnBoard(ItemType::Auto, 2), 1);
    // Together with the count of one, this shows that the car moved from the list to the board and
    // wasn't placed while still waiting.
    EXPECT_TRUE(ResourceSpawner::Instance()->pendingObjects.empty());
}

// The defences are handed in one after another and all stay, so each count includes what earlier
// contracts put up.
TEST_F(ContractEffects, TheDefencesStandOnTheFieldOnceHandedIn) {
    const int preparedWire = Shown("BarbWirePiece");
    EXPECT_EQ(preparedWire, 0) << "the prepared wire waits hidden";
    HandIn("BarbedWire");
    EXPECT_EQ(Shown("BarbWirePiece"), 6) << "two pieces at each of the three wire spots";
    HandIn("WireField");
    // Six pieces were standing already, so this contract adds six more.
    EXPECT_EQ(Shown("BarbWirePiece"), 12);
    EXPECT_EQ(Shown("FireWall"), 0);
    HandIn("FireWall");
    EXPECT_EQ(Shown("FireWall"), 2);
    HandIn("TyreWall");
    EXPECT_EQ(Shown("TireWallPiece"), 8);
    HandIn("LootCrate");
    // ASSERT, because the next line looks the crate up and follows the pointer.
    ASSERT_EQ(Shown("RewardChest"), 1);
    EXPECT_EQ(engine().Find("RewardChest")->transform().position(), (eng::Vec3{-12, 0, 15}));

    J root;
    engine().DumpState(root);
    // All 12 slowing areas are accounted for by the wire, which means the tyre wall and the crate
    // add none.
    EXPECT_EQ(root["battle"]["effects"]["slowingAreas"], 12) << "one per wire piece";
    EXPECT_EQ(root["battle"]["effects"]["burningAreas"], 2) << "the two fire walls";
}

TEST_F(ContractEffects, TheWavesAreSlowedByTheWireOnTheirWay) {
    HandIn("BarbedWire");
    HandIn("FireWall");
    EnemyBase* base = engine().FindFirst<EnemyBase>();
    ASSERT_NE(base, nullptr);
    // A first hit wakes the base: its waves walk at the player's base through the defences.
    base->GetComponent<EnemyHealth>()->GetDamage(1);
    int slowed = 0;
    // Up to 2400 frames for a wave to reach the wire. The loop ends after the first frame that
    // finds a slowed unit, and all the units slowed in that frame are checked.
    for (int f = 0; f < 60 * 40 && !slowed; ++f) {
        Frames(1);
        for (Enemy* unit : engine().FindAll<Enemy>()) {
            const SlowedAgent* record = unit->GetComponent<SlowedAgent>();
            // A unit that has no record is passed over, and so is one whose record counts no area
            // at the moment, as it has left the wire.
            if (record && record->Areas() > 0) {
                const eng::NavMeshAgent* agent = unit->GetComponent<eng::NavMeshAgent>();
                // Half the unit's own speed, but not below 0.1: a speed of 3 becomes 1.5, while
                // 0.1 would give 0.05 and is held at 0.1.
                EXPECT_FLOAT_EQ(agent->speed(), std::max(record->UnslowedSpeed() * 0.5f, 0.1f));
                ++slowed;
            }
        }
    }
    // The speed check sits inside the loop, so without this the test would pass if no unit ever
    // met the wire.
    EXPECT_GT(slowed, 0) << "a walker was slowed on the wire";
}

// The strider is sure-footed: the wire that holds a walker lets it run on at its own speed.
TEST_F(ContractEffects, AStriderRunsThroughTheWireThatHoldsAWalker) {
    HandIn("BarbedWire");
    PlayerHealth* base = nullptr;
    // Several objects carry a PlayerHealth, so the base is picked out by its type.
    for (PlayerHealth* h : engine().FindAll<PlayerHealth>())
        if (h->PLayerType() == PLayerType::Base) base = h;
    ASSERT_NE(base, nullptr);
    // Releases one unit towards the base. Both units start at the same distance with the same
    // parameters, side by side at x -1 and 1, so their look is what sets them apart.
    auto release = [&](content::UnitLook look, float x) {
        const eng::Template& unit = content::EnemyTemplates::For(look);
        Enemy* e = unit.Instantiate({x, 0, 15}, eng::Quat::Identity())->GetComponent<Enemy>();
        e->SetTarget(base);
        e->SetParams({&unit, 1, 3, 1, 1, 1000, 1, 0});
        return eng::Ref<Enemy>(e);
    };
    const eng::Ref<Enemy> walker = release(content::UnitLook::Walker, -1);
    const eng::Ref<Enemy> strider = release(content::UnitLook::Strider, 1);
    // Being held lasts just while a unit is in the wire, so each flag keeps what it saw once over
    // the 480 frames.
    bool walkerHeld = false, striderHeld = false, striderThrough = false;
    // Higher than a unit's speed could be, so the first reading replaces it.
    float striderSlowest = 1e9f;
    for (int f = 0; f < 60 * 8; ++f) {
        Frames(1);
        // A reference turns false once its unit is destroyed, and the lines below would then read
        // through it.
        ASSERT_TRUE(walker && strider);
        const SlowedAgent* w = walker->GetComponent<SlowedAgent>();
        const SlowedAgent* s = strider->GetComponent<SlowedAgent>();
        walkerHeld |= w && w->Areas() > 0;
        striderHeld |= s && s->Areas() > 0;
        striderSlowest = std::min(striderSlowest, strider->GetComponent<eng::NavMeshAgent>()->speed());
        // The units start at z 15 and run towards lower z, so being below 6 means that the wire
        // lies behind.
        striderThrough |= strider->transform().position().z < 6;
    }
    EXPECT_TRUE(walkerHeld) << "the walker met the wire";
    EXPECT_TRUE(striderThrough) << "the strider crossed the wire's line";
    // This counts for something only with the check before it: a strider that hadn't reached the
    // wire would not be held either.
    EXPECT_FALSE(striderHeld);
    // The 3 given in SetParams, which the strider must not have dropped below in a single frame.
    EXPECT_FLOAT_EQ(striderSlowest, 3);
}

TEST_F(ContractEffects, WalkersGoRoundTheTyreWalls) {
    HandIn("TyreWall");
    std::vector<GameObject*> walls;
    for (const auto& g : engine().objects())
        if (g && g->name() == "TireWallPiece") walls.push_back(g.get());
    ASSERT_EQ(walls.size(), 8u);
    // One wall of the ring stands square across the way from the field to the base.
    eng::GameObject* walker = eng::GameObject::Create("Walker");
    // The straight line from here to the destination keeps to x 0 and runs from z 14 to 3, through
    // the wall that stands across it, so the walker has to turn aside.
    walker->transform().SetPosition({0, 0, 14});
    auto* agent = walker->AddComponent<eng::NavMeshAgent>([](eng::NavMeshAgent& a) { a.SetSpeed(4); });
    Frames(10);
    agent->SetDestination({0, 0, 3});
    bool entered = false;
    // The direct way is 11 long, under three seconds at speed 4, so 600 frames leave time for a
    // detour.
    for (int f = 0; f < 60 * 10; ++f) {
        Frames(1);
        for (GameObject* wall : walls) {
            // The walker's position is turned into the wall's own space, so one pair of limits
            // serves walls facing in different directions. The walker is inside when it is within
            // 1.65 of the centre along the wall and 0.55 across it, and a single such frame is
            // enough to fail.
            const eng::Vec3 p = wall->transform().InverseTransformPoint(walker->transform().position());
            entered |= std::fabs(p.x) < 1.65f && std::fabs(p.z) < 0.55f;
        }
    }
    EXPECT_FALSE(entered);
    // A walker that stood still would keep out of the walls too, so it also has to arrive.
    EXPECT_LT(eng::Vec3::Distance(walker->transform().position(), {0, 0, 3}), 1.5f) << "and get where they go";
}

TEST_F(ContractEffects, BoostsMultiplyTheBattlesModifiersByTheirValues) {
    // `read` picks the one modifier the contract should change, and `factor` is what it should be
    // multiplied by.
    struct Case {
        const char* contract;
        std::function<float(DamageUpgradeManager&)> read;
        float factor;
    };
    const Case cases[] = {
        {"NeedForSpeed", [](DamageUpgradeManager& m) { return m.SpeedMultiplier(); }, 1.25f},
        {"UltraMegaBumper", [](DamageUpgradeManager& m) { return m.DamageMultiplierBumper(); }, 2},
        {"CoolGlasses", [](DamageUpgradeManager& m) { return m.PlusRadius(); }, 1.5f},
        {"FastAsBullet", [](DamageUpgradeManager& m) { return m.FireRateMultiplier(); }, 0.8f},
        {"HeavyWeapons", [](DamageUpgradeManager& m) { return m.DamageMultiplierBullet(); }, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contract);
        // The expected value is built on the one read here, so the test does not depend on the
        // modifiers starting at 1. A fire rate multiplier of 1 goes to 0.8, and one already at 0.8
        // would go to 0.64.
        const float before = c.read(Modifiers());
        HandIn(c.contract);
        EXPECT_FLOAT_EQ(c.read(Modifiers()), before * c.factor);
    }
    // UltraMegaBumper has been handed in by now and has raised the bumper's damage, yet it does
    // not switch the bumper on. That is left to MegaBumper.
    EXPECT_FALSE(Modifiers().IsNeedBumper());
    HandIn("MegaBumper");
    EXPECT_TRUE(Modifiers().IsNeedBumper());
}

TEST_F(ContractEffects, DinnerTimeHealsTheBaseAndRoadRageHalvesTheBaseGunsDelayForAWhile) {
    PlayerHealth* base = nullptr;
    for (PlayerHealth* h : engine().FindAll<PlayerHealth>())
        if (h->_playerType == PLayerType::Base) base = h;
    ASSERT_NE(base, nullptr);
    // The base has to be hurt first, or there would be nothing to heal. If the hit takes its full
    // 100, the 60 given back leave the base 40 short of its start health, so the cap below is not
    // reached.
    base->GetDamage(100);
    const float hurt = base->CurrentHealth();
    HandIn("DinnerTime");
    EXPECT_FLOAT_EQ(base->CurrentHealth(), std::min(hurt + 60, base->StartHealth()));

    PlayerBaseManager::Instance()->SpawnNeWeapon(0);
    Frames(1);
    Weapon* gun = engine().FindFirst<Weapon>();
    ASSERT_NE(gun, nullptr);
    // The value is a delay between shots, so half of it means twice the rate of fire.
    const float delay = gun->BaseFireRate();
    HandIn("RoadRage");
    EXPECT_FLOAT_EQ(gun->BaseFireRate(), delay * 0.5f);
    ASSERT_NE(gun->RoadRageEffect(), nullptr) << "the battle's guns glow with the boosts";
    EXPECT_TRUE(gun->RoadRageEffect()->isPlaying());
    // Long enough for the boost to have run out.
    engine().StepSeconds(8.2f);
    // Compared exactly: the delay has to be the old value again, not one that rounding has moved
    // slightly.
    EXPECT_EQ(gun->BaseFireRate(), delay);
    EXPECT_FALSE(gun->RoadRageEffect()->isPlaying());
    HandIn("HeavyWeapons");
    EXPECT_TRUE(gun->HeavyWeaponEffect()->isPlaying());
}

// Checks how the effect values are read, without a battle. Each case changes a fresh copy of the
// shipped contracts, so the cases need no cleaning up between them.
class ContractEffectData : public EngineFixture {
protected:
    ContractEffectData() : root_(dataDir() / "content") { fs::copy(content::DataRoot(), root_); }

    // contracts.json changed by `change` and read; the refusal's message, or "<no error>".
    std::string ReadWith(const std::function<void(J&)>& change) {
        // Read from the shipped folder and written to the copy, so a change made by an earlier
        // call is gone.
        J j = J::parse(std::ifstream(content::DataRoot() / "contracts.json"));
        // Outside the try block, so an exception from the change itself fails the test and isn't
        // reported as a refusal.
        change(j);
        std::ofstream(root_ / "contracts.json") << j.dump(4);
        try {
            // Just this one file is read. The item names are those of the loaded game, not ones
            // read from the copied folder.
            content::ReadContracts(root_, content::ItemAssets::Names());
        } catch (const content::DataError& e) {
            return e.what();
        }
        return "<no error>";
    }
    // Returns a reference into the document, so an assignment to it changes what is written out.
    // The search goes by name, which keeps the cases independent of the order in the file.
    static J& Contract(J& j, const std::string& name) {
        for (J& c : j["contracts"])
            if (c["name"] == name) return c;
        // A wrong name stops the test; otherwise the case would go on with an unchanged file.
        throw std::runtime_error("no contract " + name);
    }

private:
    fs::path root_;
};

TEST_F(ContractEffectData, TheShippedValuesAreRead) {
    EXPECT_EQ(ReadWith([](J&) {}), "<no error>");
}

TEST_F(ContractEffectData, OutOfRangeEffectValuesAreRefusedNamingTheEntry) {
    // `what` labels the case in the test's output, and `named` is the part of the entry's path
    // that the message has to contain.
    struct Case {
        const char* what;
        std::function<void(J&)> change;
        const char* named;
    };
    // For the constructs, the number at the end of the name says which item is made, so a bad
    // number or none at all is reported at "name" and not under "effect".
    const Case cases[] = {
        {"a factor of 0", [](J& j) { Contract(j, "NeedForSpeed")["effect"]["plusSpeed"] = 0; }, "effect.plusSpeed"},
        {"a negative factor", [](J& j) { Contract(j, "FastAsBullet")["effect"]["minusFireRate"] = -0.5; },
         "effect.minusFireRate"},
        {"a road rage of 0", [](J& j) { Contract(j, "RoadRage")["effect"]["minusFireRate"] = 0; },
         "effect.minusFireRate"},
        {"a whole count written as a fraction", [](J& j) { Contract(j, "TyreWall")["effect"]["wallCount"] = 2.5; },
         "effect.wallCount"},
        {"a ring inside out",
         [](J& j) {
             // Both ends are set, so the ring is inside out whatever values ship. Each number may
             // be fine by itself; it is the pair that is refused, and the message names the
             // maximum.
             Contract(j, "WireField")["effect"]["minRadius"] = 8;
             Contract(j, "WireField")["effect"]["maxRadius"] = 4;
         },
         "effect.maxRadius"},
        {"a missing value", [](J& j) { Contract(j, "DinnerTime")["effect"].erase("heal"); }, "effect.heal"},
        {"a misspelt value", [](J& j) { Contract(j, "DinnerTime")["effect"]["heel"] = 3; }, "heel"},
        {"values for an effect that takes none",
         [](J& j) {
             // The double braces make an object with one member, x. MegaBumper is a plain switch,
             // so the presence of values is the error, whatever they are called.
             Contract(j, "MegaBumper")["effect"] = {{"x", 1}};
         },
         "effect"},
        {"a construct past the car items", [](J& j) { Contract(j, "CreateCar2")["name"] = "CreateCar9"; }, "name"},
        {"a construct without its number", [](J& j) { Contract(j, "CreateWeapon1")["name"] = "CreateWeapon"; }, "name"},
        {"a fire wall without damage", [](J& j) { j["objects"]["fireWall"].erase("damage"); }, "objects.fireWall"},
        {"a trail dropping without pause", [](J& j) { j["objects"]["oil"]["spawnInterval"] = 0; },
         "objects.oil.spawnInterval"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string message = ReadWith(c.change);
        // If nothing was refused, the message is "<no error>", which contains neither the file's
        // name nor the entry, so both checks fail.
        EXPECT_NE(message.find("contracts.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
    }
}

} // namespace
