/*
 * Checks how the money and upgrade point keepers load, change, save and show their balances. A
 * keeper takes its balance from the save record on its first frame and owns it from then on, so a
 * balance in memory can differ from the one in the file. Most tests begin with StartWith, which
 * writes a record and runs a menu start on it, and then compare CurrentMoney or CurrentPoints with
 * what SaveManager::Load brings back.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/PlayerMoney.h"
#include "game/UI/GameStartManager.h"
#include "game/Upgrades/UpgradePoints.h"
#include "tests/game/ProgressFixture.h"

namespace {
class Balances : public ProgressFixture {
protected:
    // A saved record with these balances, then a menu start that loads it.
    void StartWith(int savedMoney, int savedPoints) {
        // The record is written, wiped in memory and loaded again, so the keepers start from what
        // the file holds and not from values left over here.
        SaveManager::SaveData().playerMoney = savedMoney;
        SaveManager::SaveData().upgradePoints = savedPoints;
        SaveManager::Save();
        // Read back as the run's start reads it: the menu keeps the run's record.
        SaveManager::SaveData() = {};
        SaveManager::Load();
        MakeWorlds({3});
        RunMenuStart();
    }
    // Loading replaces the whole record in memory, so unsaved changes to SaveData() are lost, and
    // other fields read after this call come from the file too. The keepers' own balances are not
    // affected.
    int SavedMoney() {
        SaveManager::Load();
        return SaveManager::SaveData().playerMoney;
    }
};
} // namespace

TEST_F(Balances, TheFirstFrameReadsTheLoadedSaveAndTellsListeners) {
    SaveManager::SaveData().playerMoney = 70;
    SaveManager::SaveData().upgradePoints = 4;
    SaveManager::Save();
    // Read back as the run's start reads it: the menu keeps the run's record.
    SaveManager::SaveData() = {};
    SaveManager::Load();
    MakeWorlds({3});
    int moneyEvents = 0, pointEvents = 0;
    auto* menu = eng::GameObject::Create("MenuStart");
    menu->AddComponent<GameStartManager>([&](GameStartManager& g) { g.worlds = {worlds_[0].get()}; });
    MakeBalances();
    // StartWith is not used here because it would run the start before a listener could be added.
    // These go in after the keepers are made and before their first frame, so they catch the one
    // event each sends on loading.
    money()->OnMoneyChange.Add(this, [&] { ++moneyEvents; });
    points()->OnPointChange.Add(this, [&] { ++pointEvents; });
    Frames(1);
    EXPECT_EQ(money()->CurrentMoney(), 70);
    EXPECT_EQ(points()->CurrentPoints(), 4);
    EXPECT_EQ(moneyEvents, 1);
    EXPECT_EQ(pointEvents, 1);
}

TEST_F(Balances, SpendingIsRefusedBelowTheBalanceAndSavedOtherwise) {
    StartWith(10, 40);
    // Begun after StartWith, whose own save must not count.
    eng::LogCapture log;
    EXPECT_FALSE(money()->SpendMoney(11));
    EXPECT_EQ(money()->CurrentMoney(), 10);
    int pointEvents = 0;
    points()->OnPointChange.Add(this, [&] { ++pointEvents; });
    EXPECT_FALSE(points()->SpendPoints(50));
    EXPECT_EQ(points()->CurrentPoints(), 40);
    EXPECT_EQ(pointEvents, 0);
    EXPECT_FALSE(log.Contains("Game Saved")) << "a refused spend writes nothing";

    // The whole balance may be spent: 10 of 10 leaves 0, while 11 was refused.
    EXPECT_TRUE(money()->SpendMoney(10));
    EXPECT_EQ(money()->CurrentMoney(), 0);
    EXPECT_TRUE(points()->SpendPoints(40));
    EXPECT_EQ(pointEvents, 1);
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 0);
    EXPECT_EQ(SaveManager::SaveData().upgradePoints, 0);
}

TEST_F(Balances, MoneyEarnedInALevelIsSavedOnlyWhenAsked) {
    StartWith(0, 0);
    // AddMoneyInGame changes only the keeper's balance; the file stays at 0 until SaveMoney.
    // AddMoney saves by itself, so 5 + 20 = 25 is in the file at once.
    money()->AddMoneyInGame(5);
    EXPECT_EQ(money()->CurrentMoney(), 5);
    EXPECT_EQ(SavedMoney(), 0);
    money()->SaveMoney();
    EXPECT_EQ(SavedMoney(), 5);
    money()->AddMoney(20);
    EXPECT_EQ(SavedMoney(), 25);
}

// The largest balance a save holds stays the largest when more is earned: it never wraps.
TEST_F(Balances, ABalanceAtItsTopStaysThere) {
    // 2147483647 is the largest 32-bit signed int, so a plain addition of 5 would overflow.
    StartWith(2147483647, 2147483647);
    money()->AddMoneyInGame(5);
    EXPECT_EQ(money()->CurrentMoney(), 2147483647);
    money()->AddMoney(5);
    points()->AddPoints(5);
    EXPECT_EQ(SavedMoney(), 2147483647);
    // SavedMoney has just loaded the file, so this is the saved number of points.
    EXPECT_EQ(SaveManager::SaveData().upgradePoints, 2147483647);
    // The 5s that did not fit are not remembered: 2147483647 - 47 is exactly 2147483600.
    EXPECT_TRUE(money()->SpendMoney(47));
    EXPECT_EQ(money()->CurrentMoney(), 2147483600);
}

TEST_F(Balances, LaterKeepersRemoveThemselvesAndTheBalanceIsNotReadAgain) {
    StartWith(30, 3);
    PlayerMoney* first = money();
    UpgradePoints* firstPoints = points();
    // 30 + 12 = 42 is held by the keeper alone; the record still says 30.
    money()->AddMoneyInGame(12);
    // The file now says otherwise; the keepers own their balances and do not read it again.
    SaveManager::SaveData().upgradePoints = 9;
    SaveManager::Save();
    // The new scene brings keepers and labels of its own. Its keepers must give way to the first
    // ones, which then have to find the new labels.
    engine().scenes().Register("Menu", [&] {
        auto* menu = eng::GameObject::Create("MenuStart");
        menu->AddComponent<GameStartManager>([&](GameStartManager& g) { g.worlds = {worlds_[0].get()}; });
        MakeLabel("MoneyText");
        MakeLabel("UpgradePointsText");
        auto* copies = eng::GameObject::Create("Balances");
        copies->AddComponent<PlayerMoney>();
        copies->AddComponent<UpgradePoints>();
    });
    engine().scenes().Load("Menu");
    Frames(2);
    EXPECT_EQ(money(), first);
    EXPECT_EQ(points(), firstPoints);
    EXPECT_EQ(engine().FindAll<PlayerMoney>().size(), 1u);
    // Reading the file again would give 30 and 9 in place of 42 and 3.
    EXPECT_EQ(money()->CurrentMoney(), 42);
    EXPECT_EQ(points()->CurrentPoints(), 3);
    EXPECT_EQ(engine().Find("MoneyText")->GetComponent<eng::Text>()->text, "42");
    EXPECT_EQ(engine().Find("UpgradePointsText")->GetComponent<eng::Text>()->text, "3");
}

TEST_F(Balances, AMoneyLabelThatAppearsWithTheBattleShowsTheBalanceFromThen) {
    StartWith(15, 0);
    eng::Text* label = MakeLabel("MoneyText");
    label->gameObject()->SetActive(false);
    money()->AddMoneyInGame(5);
    EXPECT_EQ(label->text, "");
    label->gameObject()->SetActive(true);
    // With the label active, the start of the battle brings it up to date: 15 + 5 = 20. Later
    // changes then reach it directly.
    money()->OnGameStarted();
    EXPECT_EQ(label->text, "20");
    money()->AddMoneyInGame(1);
    EXPECT_EQ(label->text, "21");
    // Its scene goes: the keeper carries on without a label.
    eng::Destroy(label->gameObject());
    // The frame lets the destruction finish before the keeper changes its balance again.
    Frames(1);
    money()->AddMoney(1);
    EXPECT_EQ(money()->CurrentMoney(), 22);
}
