// The shipped contracts, and one handed in on the real battle scene.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Readers/ContractCatalogue.h"
#include "content/Readers/EffectKinds.h"
#include "content/Readers/ItemAssets.h"
#include "content/Templates/ContractExecutors.h"
#include "content/Templates/ItemTemplates.h"
#include "content/Templates/LevelTemplates.h"
#include "content/Templates/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Contracts/Base/DeployWeaponExecutor.h"
#include "game/Contracts/TaskAvailabilityController.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/Shop/PlayerMoney.h"
#include "tests/content/ContractScene.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"

namespace {

using content::ContractCatalogue;
using ItemType = MergeItemData::ItemType;

// Makes ContractScene's lookup available to the tests on the other fixture as well. The result can
// be null, so a test checks it before using it.
const TaskRequirement* Titled(const std::string& title) {
    return ContractScene::Titled(title);
}

// For the tests that look at the loaded content alone. Those that play a contract through use
// ContractScene.
class ContractContent : public EngineFixture {};

// Each gun item level asks for its deploy by title; the contract of that title puts that gun up.
TEST_F(ContractContent, TheFourGunDeploysCarryTheTitlesTheOfferLooksForAndDeployTheirGun) {
    // The title and the gun's own name are separate texts, and two pairs differ: "Deploy Flamer"
    // puts up the FlameThrower and "Deploy Blaster" the Turret. Both are spelt out here, as
    // neither can be worked out from the other.
    const struct {
        const char* title;
        const char* gun;
    } deploys[] = {{"Deploy Minigun", "Minigun"},
                   {"Deploy Flamer", "FlameThrower"},
                   {"Deploy Mortar", "Mortar"},
                   {"Deploy Blaster", "Turret"}};
    for (const auto& d : deploys) {
        SCOPED_TRACE(d.title);
        const TaskRequirement* task = Titled(d.title);
        ASSERT_NE(task, nullptr);
        EXPECT_LE(task->requiredItems.size(), 3u);
        eng::GameObject* on = eng::GameObject::Create("Executor");
        // The same steps by which a contract gets its executor: the task gives the executor's
        // name, the table gives the function for that name, and the function adds the component to
        // the object with the task's effect values. at() throws if the name is absent, and the
        // cast gives null if the executor is of another type.
        auto* executor = dynamic_cast<DeployWeaponExecutor*>(content::ContractExecutors::All().at(
            ContractCatalogue::ExecutorOf(*task))(*on, *task, ContractCatalogue::EffectOf(*task)));
        ASSERT_NE(executor, nullptr);
        EXPECT_EQ(executor->Requirement(), task);
        // Checked with ASSERT because the next line reads the template's name through this
        // pointer.
        ASSERT_NE(content::WeaponTemplates::For(executor->GunIndex()), nullptr);
        EXPECT_EQ(content::WeaponTemplates::For(executor->GunIndex())->name(), d.gun);
    }
    EXPECT_EQ(Titled("Deploy Blaster")->dropChance, 0) << "offered only once a blaster gun item asks for it";
}

// contracts.json is checked against the effect kinds; the battle makes an executor for each by the
// same name, so a kind without one would stop the battle's set-up.
TEST_F(ContractContent, EveryEffectKindHasItsExecutorAndEveryExecutorItsKind) {
    // The two lists are compared in the order their tables are walked, so a name that is extra or
    // missing on either side fails the test, and so would a different order.
    std::vector<std::string> kinds, executors;
    for (const auto& [name, kind] : content::EffectKinds::All()) kinds.push_back(name);
    for (const auto& [name, add] : content::ContractExecutors::All()) {
        executors.push_back(name);
        EXPECT_NE(add, nullptr) << name;
    }
    EXPECT_EQ(kinds, executors);
}

// Tasks are compared by address: a level has to hold the catalogue's own objects. A copy with
// equal values would not do, since the executors listen on the catalogue's tasks.
TEST_F(ContractContent, EveryLevelDealsContractsOfTheCatalogue) {
    for (const WorldConfig* world : content::Worlds())
        for (const LevelConfig* level : world->levelsLists) {
            EXPECT_FALSE(level->allTasks.empty());
            for (const TaskRequirement* task : level->allTasks)
                EXPECT_NE(std::find(ContractCatalogue::All().begin(), ContractCatalogue::All().end(), task),
                          ContractCatalogue::All().end());
        }
    // The first level has to list the minigun's deploy first.
    EXPECT_EQ(content::Worlds()[0]->levelsLists[0]->allTasks.front(), Titled("Deploy Minigun"));
}

TEST_F(ContractScene, EveryContractHasExactlyOneExecutorInTheBattle) {
    for (const TaskRequirement* task : ContractCatalogue::All()) {
        SCOPED_TRACE(task->taskName);
        // With no listener a handed-in contract would do nothing, and with two its effect would
        // run twice.
        EXPECT_EQ(task->OnCompleted.Count(), 1u);
    }
    EXPECT_EQ(engine().FindAll<TaskAvailabilityController>().size(), static_cast<size_t>(ContractCatalogue::Buttons()));
}

// Follows one contract from offer to payment: the button can't be tapped until the board holds the
// items, then the tap takes them, pays the reward and puts up the gun.
TEST_F(ContractScene, ADealtDeployIsHandedInForItsRewardAndAGunOnTheBase) {
    // Deploys are dealt first: the first button holds the minigun, offered here whatever the pick.
    const TaskRequirement* minigun = Titled("Deploy Minigun");
    TaskAvailabilityController* button = OfferOnFirstButton(*minigun);
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->CurrentTask(), minigun);
    EXPECT_FALSE(button->IsTappable());
    PutItemsOf(*minigun);
    ASSERT_TRUE(button->IsTappable());
    // Read before the tap and compared 90 frames later, because the reward has to fly to the
    // balance before it counts.
    const int before = PlayerMoney::Instance()->CurrentMoney();
    TapButton(*button);
    Frames(90);
    EXPECT_EQ(PlayerMoney::Instance()->CurrentMoney(), before + ContractCatalogue::Reward());
    nlohmann::json root;
    engine().DumpState(root);
    // The whole array is compared, so a second gun on the base would fail this as well as a
    // missing one.
    EXPECT_EQ(root["battle"]["playerBase"]["guns"], nlohmann::json::array({content::WeaponTemplates::All()[0]->name()}))
        << "the minigun stands on the base";
    EXPECT_EQ(root["battle"]["contracts"]["handedIn"], 1);
    EXPECT_EQ(root["battle"]["tally"]["contractsHandedIn"], 1) << "the level's tally counts it too";
    EXPECT_EQ(root["battle"]["contracts"]["buttons"].size(), static_cast<size_t>(ContractCatalogue::Buttons()));
    for (const auto& slot : root["board"]["slots"]) {
        // An empty slot has a null item, which has no type to read.
        if (!slot["item"].is_null()) {
            EXPECT_NE(slot["item"]["type"], "Ammo") << "the contract's ammo left the board";
        }
    }
}

// A reward still flying to the balance when the level ends lands after the result has saved the
// level's money; it is kept in the save as well, not only on the screen until the next save.
TEST_F(ContractScene, ARewardLandingAfterTheWinIsSavedWithTheBalance) {
    const TaskRequirement* minigun = Titled("Deploy Minigun");
    TaskAvailabilityController* button = OfferOnFirstButton(*minigun);
    ASSERT_NE(button, nullptr);
    PutItemsOf(*minigun);
    ASSERT_TRUE(button->IsTappable());
    TapButton(*button);
    // No frame runs between the tap and the win, so the reward is still on its way when the result
    // is saved.
    GameLoopManager::Instance()->Win();
    // The balance without the reward. The check after the 90 frames shows that the money did
    // arrive late; had it been paid earlier, the test would prove nothing about the save.
    const int atTheWin = PlayerMoney::Instance()->CurrentMoney();
    Frames(90);
    ASSERT_EQ(PlayerMoney::Instance()->CurrentMoney(), atTheWin + ContractCatalogue::Reward()) << "paid after the win";
    // Reads the save again, so the balance is compared with what was stored and not with values
    // still in memory.
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData().playerMoney, PlayerMoney::Instance()->CurrentMoney());
}

} // namespace
