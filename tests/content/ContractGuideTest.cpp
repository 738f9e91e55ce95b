// The menu's one-time guide to the contract shop, played on the real menu: the top-up, the open
// shop with the fight and upgrade tabs locked, the first purchase that unlocks them, and the
// pointer at the fight tab.
#include <gtest/gtest.h>

#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/PlayerMoney.h"
#include "tests/content/MenuScene.h"

namespace {

// Each test writes a save, starts the menu from it and then reads the guide's state out of the
// engine's state dump, acting on the menu by taps only.
class ContractGuide : public MenuScene {
protected:
    // The menu at the second level of the first world, with this balance and these purchases.
    void StartAtSecondLevel(int money, const std::vector<std::string>& bought = {}) {
        // Levels count from 0, so 1 is the second level. It is set before StartMenu, because the
        // menu decides on the guide as it starts.
        SaveManager::SaveData().levelIndex = 1;
        WriteSave(money, 0, bought);
        StartMenu();
    }
    // Each call takes a new dump. A copy held from before does not follow the play, so it must be
    // read again after a tap or after frames have passed.
    nlohmann::json Guide() { return Dump()["tutorial"]["contracts"]; }
};

TEST_F(ContractGuide, TheBalanceIsToppedUpToTheFirstContractsPrice) {
    struct Case {
        int money, expected;
    };
    // 14 rises by just the one coin that is missing, 15 is the price itself and stays, and 40
    // shows that a richer player loses nothing.
    for (Case c : {Case{0, 15}, Case{10, 15}, Case{14, 15}, Case{15, 15}, Case{40, 40}}) {
        NewRun();
        StartAtSecondLevel(c.money);
        EXPECT_EQ(PlayerMoney::Instance()->CurrentMoney(), c.expected) << "from " << c.money;
        EXPECT_EQ(SaveManager::SaveData().playerMoney, c.expected) << "saved at once";
    }
}

TEST_F(ContractGuide, TheShopOpensLockedUntilTheFirstPurchaseThenTheFightTabIsShown) {
    // 3 is below the price of 15, so the first card can be bought only if the top-up has happened.
    StartAtSecondLevel(3);
    nlohmann::json menu = Menu();
    EXPECT_EQ(menu["window"], "Shop");
    nlohmann::json guide = Guide();
    EXPECT_TRUE(guide["isTutorialActive"]);
    EXPECT_FALSE(guide["fightEnabled"]);
    EXPECT_FALSE(guide["upgradeEnabled"]);
    EXPECT_TRUE(guide["overlay"]);
    EXPECT_TRUE(guide["contractPointer"].is_array());
    EXPECT_TRUE(guide["fightPointer"].is_null());
    ASSERT_TRUE(menu["cards"][0]["canBuy"]) << "the top-up covers the first card";

    TapTab("Fight");
    TapTab("Base");
    EXPECT_EQ(Menu()["window"], "Shop") << "the locked tabs do not react";

    TapAt(Menu()["cards"][0]["screen"]);
    EXPECT_EQ(SaveManager::SaveData().boughtTaskNames.size(), 1u);
    EXPECT_TRUE(Guide()["contractPointer"].is_null()) << "the shop pointer goes with the purchase";
    EXPECT_FALSE(SaveManager::IsContractTutorialCompleted()) << "while the overlay fades";
    // The flag is set only once the overlay has faded; 35 frames are a little over half a second.
    Frames(35);
    guide = Guide();
    EXPECT_FALSE(guide["isTutorialActive"]);
    EXPECT_TRUE(guide["completed"]);
    EXPECT_TRUE(SaveManager::IsContractTutorialCompleted());
    EXPECT_TRUE(guide["fightEnabled"]);
    EXPECT_TRUE(guide["upgradeEnabled"]);
    EXPECT_FALSE(guide["overlay"]);
    EXPECT_TRUE(guide["fightPointer"].is_array());

    TapTab("Fight");
    EXPECT_EQ(Menu()["window"], "Fight");
    EXPECT_TRUE(Guide()["fightPointer"].is_null()) << "the fight tab's press takes the pointer away";

    // No save is written here, so the menu starts from what the finished guide left behind.
    NewRun();
    StartMenu();
    EXPECT_EQ(Menu()["window"], "Fight") << "done once, never again";
}

TEST_F(ContractGuide, APurchaseMadeBeforeKeepsTheGuideAwayAndItsFlagUnset) {
    StartAtSecondLevel(3, {"Deploy Minigun"});
    EXPECT_EQ(Menu()["window"], "Fight");
    EXPECT_FALSE(Guide()["isTutorialActive"]);
    EXPECT_TRUE(Guide()["fightEnabled"]);
    EXPECT_EQ(PlayerMoney::Instance()->CurrentMoney(), 3) << "no top-up";
    // Longer than the 35 frames a finished guide needs to set its flag, so a late one would show.
    Frames(60);
    EXPECT_FALSE(SaveManager::IsContractTutorialCompleted());
}

TEST_F(ContractGuide, OnlyTheSecondLevelHasTheGuide) {
    // The neighbours of level index 1. With a balance of 3, a top-up given by mistake would show
    // as 15.
    for (int level : {0, 2}) {
        NewRun();
        SaveManager::SaveData().levelIndex = level;
        WriteSave(3, 0, {});
        StartMenu();
        EXPECT_EQ(Menu()["window"], "Fight") << "level index " << level;
        EXPECT_EQ(PlayerMoney::Instance()->CurrentMoney(), 3);
    }
}

TEST_F(ContractGuide, ThePointerWigglesSidewaysHalfASecondEachWay) {
    StartAtSecondLevel(15);
    // Element 0 is the pointer's x on the screen. 30 frames, half a second, carry it 10 pixels to
    // the side and the next 30 bring it back.
    const float start = Guide()["contractPointer"][0].get<float>();
    Frames(30);
    // 20 canvas units at half a pixel each.
    EXPECT_NEAR(Guide()["contractPointer"][0].get<float>(), start + 10, 0.6f);
    Frames(30);
    EXPECT_NEAR(Guide()["contractPointer"][0].get<float>(), start, 0.6f);
}

} // namespace
