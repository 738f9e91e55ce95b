// The real menu: its tab bar and windows, the contract shop and what a run knows it has bought.
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "content/Audio/GameSounds.h"
#include "content/Readers/MenuDesign.h"
#include "content/Readers/ShopCatalogue.h"
#include "content/Readers/UpgradeTable.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Merge/ItemTier.h"
#include "game/Shop/BoughtTaskRegistry.h"
#include "game/Shop/PlayerMoney.h"
#include "game/Shop/TaskShopItemData.h"
#include "game/Upgrades/UpgradeManager.h"
#include "game/Upgrades/UpgradePoints.h"
#include "tests/content/MenuScene.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/TextWidth.h"

namespace {

using MenuHub = MenuScene;

// Keeps the order of the list, so comparing the result with a vector checks order and length as
// well as the names. Each entry must hold the member as a string: operator[] on const JSON does
// not check for a missing key.
std::vector<std::string> Names(const nlohmann::json& list, const char* member) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e[member]);
    return out;
}

TEST_F(MenuHub, TheMenuOpensOnTheFightWindowOverAFiveTabBar) {
    StartMenu();
    nlohmann::json menu = Menu();
    EXPECT_EQ(menu["window"], "Fight");
    EXPECT_EQ(Names(menu["tabs"], "type"), (std::vector<std::string>{"Shop", "Card", "Fight", "Heroes", "Base"}));
    for (const auto& tab : menu["tabs"]) {
        // The second number is the height above the bottom edge, so a small value means low on the
        // screen.
        EXPECT_LT(tab["screen"][1].get<float>(), 100.0f) << "the bar runs along the bottom";
        EXPECT_EQ(tab["active"], tab["type"] == "Fight");
    }
    EXPECT_TRUE(menu["cards"].empty()) << "no card is on screen while the shop is closed";
    EXPECT_EQ(Label("StartLabel"), "START");
}

TEST_F(MenuHub, TheShopTabShowsTheFirstOffersAndTheActiveTabTappedAgainChangesNothing) {
    // Twenty coins are the limit that canBuy is compared with below: an offer at exactly 20 can
    // still be bought.
    WriteSave(20, 0, {});
    StartMenu();
    TapTab("Shop");
    Frames(10); // the tab has widened
    nlohmann::json menu = Menu();
    ASSERT_EQ(menu["window"], "Shop");
    const auto& items = content::ShopCatalogue::Items();
    ASSERT_EQ(menu["cards"].size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(menu["cards"][i]["name"], items[i]->itemName);
        EXPECT_EQ(menu["cards"][i]["price"], items[i]->price);
        EXPECT_EQ(menu["cards"][i]["canBuy"], items[i]->price <= 20);
    }
    EXPECT_EQ(Label("BoughtCount"), "0/" + std::to_string(items.size()));
    TapTab("Shop");
    Frames(10);
    // The whole menu state is compared, positions included. This is why ten frames run before each
    // reading: a tab caught halfway through widening would differ without anything having changed.
    EXPECT_EQ(Menu(), menu);
}

TEST_F(MenuHub, ACardBoughtByTapIsPaidSavedOwnedAndReplacedByTheNextOffer) {
    const auto& items = content::ShopCatalogue::Items();
    // Five coins above the price tell a payment from an emptied purse: price + 5 - price leaves 5.
    WriteSave(items[0]->price + 5, 0, {});
    StartMenu();
    TapTab("Shop");
    TapAt(Menu()["cards"][0]["screen"]);
    EXPECT_EQ(PlayerMoney::Instance()->CurrentMoney(), 5);
    EXPECT_EQ(SaveManager::SaveData().boughtTaskNames, (std::vector<std::string>{items[0]->itemName}));
    // The three cards start with offers 0, 1 and 2, so the first one waiting to take a free place
    // is offer 3.
    EXPECT_EQ(Menu()["cards"][0]["name"], items[3]->itemName);
    EXPECT_EQ(Label("BoughtCount"), "1/" + std::to_string(items.size()));
    EXPECT_EQ(Label("MoneyText"), "5");

    TapTab("Card");
    EXPECT_EQ(Menu()["window"], "Card");
    EXPECT_EQ(Label("OwnedCount"), "1");
    EXPECT_EQ(Label("Title"), "MY CONTRACTS");
    // The whole object list is searched as text, so the hint for an empty window is found wherever
    // it might still be shown.
    EXPECT_EQ(Dump()["objects"].dump().find("No contracts yet"), std::string::npos);
}

// What a card's icons read, against what its offer's contract asks for: the board's level look
// (its number on its tier's colour) and the count apart from it.
void ExpectCardShowsItsContract(const nlohmann::json& card, const TaskShopItemData& offer) {
    const auto& wanted = offer.taskUnlocked->requiredItems;
    // Stops here when the lengths differ, since the loop indexes the card's items by the
    // contract's count. The assertion leaves this helper only; the calling test goes on.
    ASSERT_EQ(card["items"].size(), wanted.size()) << offer.itemName;
    for (size_t i = 0; i < wanted.size(); ++i) {
        const nlohmann::json& shown = card["items"][i];
        EXPECT_EQ(shown["level"], std::to_string(wanted[i].item->level)) << offer.itemName << " item " << i;
        EXPECT_EQ(shown["badge"], ItemTier::Hex(wanted[i].item->level)) << offer.itemName << " item " << i;
        EXPECT_EQ(shown["count"], ItemTier::CountText(wanted[i].count)) << offer.itemName << " item " << i;
    }
}

TEST_F(MenuHub, EachShopCardShowsTheItemsItsContractAsksForWithTheirLevelsAsTheBoardShowsThem) {
    const auto& items = content::ShopCatalogue::Items();
    // The money is exactly the first offer's price, enough for the one purchase made at the end.
    WriteSave(items[0]->price, 0, {});
    StartMenu();
    TapTab("Shop");
    nlohmann::json cards = Menu()["cards"];
    ASSERT_EQ(cards.size(), 3u);
    for (size_t i = 0; i < 3; ++i) ExpectCardShowsItsContract(cards[i], *items[i]);
    // The catalogue's own cases: a level-2 item reads 2 on the second tier's colour, a pair "×2".
    std::map<std::string, nlohmann::json> byName;
    // Looked up by name, so the two cases below don't depend on which card shows them. A single
    // item has an empty count; only a pair or more carries a number.
    for (const auto& card : cards) byName[card["name"]] = card["items"];
    EXPECT_EQ(byName["Deploy Flamer"][0], (nlohmann::json{{"level", "2"}, {"count", ""}, {"badge", ItemTier::Hex(2)}}));
    EXPECT_EQ(byName["Barbed Wire"][0], (nlohmann::json{{"level", "1"},
                                                        {"count", "\u00D7"
                                                                  "2"},
                                                        {"badge", ItemTier::Hex(1)}}));

    // A purchase refills the card with the next offer's items, none of the old ones left beside them.
    TapAt(cards[0]["screen"]);
    cards = Menu()["cards"];
    ASSERT_EQ(cards[0]["name"], items[3]->itemName);
    ExpectCardShowsItsContract(cards[0], *items[3]);
}

TEST_F(MenuHub, BoughtContractsAreKnownFromTheStartOfTheRunWithoutOpeningTheShop) {
    const auto& items = content::ShopCatalogue::Items();
    // Offers 1 and 3 leave a gap, so a registry that just took the first two offers of the
    // catalogue would fail.
    WriteSave(0, 0, {items[1]->itemName, items[3]->itemName});
    StartMenu();
    BoughtTaskRegistry* registry = BoughtTaskRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    ASSERT_EQ(registry->BoughtTasksCount(), 2);
    EXPECT_EQ(registry->GetAllBoughtTasks()[0], items[1]->taskUnlocked);
    EXPECT_EQ(Dump()["boughtContracts"],
              (nlohmann::json{items[1]->taskUnlocked->taskName, items[3]->taskUnlocked->taskName}));
    engine().scenes().Load("GameScene");
    Frames(2);
    ASSERT_EQ(engine().scenes().current(), "GameScene");
    // The same pointer and still two contracts: the registry outlives the scene change, and the
    // battle neither builds a new one nor adds the saved contracts a second time.
    EXPECT_EQ(BoughtTaskRegistry::Instance(), registry);
    EXPECT_EQ(registry->BoughtTasksCount(), 2);
}

TEST_F(MenuHub, TheBaseWindowPricesTheUpgradesAsTheBattleValuesThemAndATapBuysALevel) {
    // Three points are the limit for canBuy below and must cover the first level of the health
    // upgrade, which is bought further down.
    WriteSave(0, 3, {});
    StartMenu();
    TapTab("Base");
    Frames(10);
    nlohmann::json menu = Menu();
    ASSERT_EQ(menu["window"], "Base");
    // The order matters: index 1 is the health upgrade in the keys, in the rows of the menu and in
    // the tap.
    const std::vector<std::string> keys{"WarehouseUpgradeParam", "BaseHealthUpgradeParam", "TurretDamageUpgradeParam"};
    ASSERT_EQ(Names(menu["upgrades"], "key"), keys);
    for (const auto& upgrade : menu["upgrades"]) {
        const UpgradeCurve& curve = *content::FindUpgrade(upgrade["key"].get<std::string>());
        EXPECT_EQ(upgrade["level"], 0);
        EXPECT_EQ(upgrade["levels"], curve.Levels());
        // Costs are indexed by the level already reached: costs[0] pays for the step from 0 to 1.
        // After the purchase the row must therefore show costs[1], while its value moves from
        // ValueAt(0) to ValueAt(1).
        EXPECT_EQ(upgrade["price"], curve.costs[0]);
        EXPECT_EQ(upgrade["canBuy"], curve.costs[0] <= 3);
        EXPECT_FLOAT_EQ(upgrade["value"].get<float>(), curve.ValueAt(0));
    }
    const UpgradeCurve& health = *content::FindUpgrade(keys[1]);
    TapAt(menu["upgrades"][1]["screen"]);
    nlohmann::json bought = Menu()["upgrades"][1];
    EXPECT_EQ(bought["level"], 1);
    EXPECT_EQ(bought["price"], health.costs[1]);
    EXPECT_FLOAT_EQ(bought["value"].get<float>(), health.ValueAt(1));
    EXPECT_EQ(UpgradePoints::Instance()->CurrentPoints(), 3 - health.costs[0]);
    // The manager answers with the level bought, 1, and not with the health that the curve gives
    // for it.
    EXPECT_EQ(UpgradeManager::Instance()->GetParameter(keys[1]), 1.0f);
    // One level bought adds one step to the starting power.
    EXPECT_EQ(Label("PowerText"),
              std::to_string(content::MenuDesign::Get().powerStart + content::MenuDesign::Get().powerStep));
}

// The bought value, the next one and the last one each stand on one line of their row, whatever
// level is bought ("1.25" once wrapped its last digit under the rest).
TEST_F(MenuHub, EveryUpgradeValueFitsOnOneLineAtEveryLevel) {
    // The points are meant to pay for each level of each row, so that the loop gets past level 0.
    WriteSave(0, 1000, {});
    StartMenu();
    TapTab("Base");
    Frames(10);
    const nlohmann::json rows = Menu()["upgrades"];
    ASSERT_FALSE(rows.empty());
    int checked = 0;
    for (size_t row = 0; row < rows.size(); ++row) {
        // Runs from level 0 up to and including the last one: a row of 3 levels is measured 4
        // times. The tap after each measurement buys the next level; the one after the last
        // measurement falls on a row that is already full.
        for (int level = 0; level <= rows[row]["levels"].get<int>(); ++level) {
            for (eng::Text* label : engine().FindAll<eng::Text>()) {
                const std::string& name = label->gameObject()->name();
                // Hidden and empty labels take no room on the screen, so they are passed over.
                if ((name != "Current" && name != "Next" && name != "MaxValue") ||
                    !label->gameObject()->activeInHierarchy() || label->text.empty())
                    continue;
                const float width = OneLineWidth(*label);
                // A negative width means that nothing was measured. Without this check it would
                // pass the comparison below, as -1 is less than any label's width.
                ASSERT_GE(width, 0) << "the interface font does not open";
                EXPECT_LE(width, label->GetComponent<eng::RectTransform>()->rect().width)
                    << name << " \"" << label->text << "\" of " << rows[row]["key"] << " at level " << level;
                ++checked;
            }
            // The place to tap is read from the present menu, not from the rows taken before the
            // loop, which serve for the level counts and the keys.
            TapAt(Menu()["upgrades"][row]["screen"]);
        }
    }
    // If the labels were renamed, the filter above would skip them all and the test would pass
    // without measuring anything.
    EXPECT_GT(checked, 0);
}

// The balances in the menu's header and the battle's stay on one line however rich the player is,
// and still tell how much there is.
TEST_F(MenuHub, EveryBalanceFitsOnOneLineInTheMenuAndBattleHeaders) {
    struct Case {
        int amount;
        const char* shown;
    };
    // Up to 9999999 a balance is written out; from 10000000 on it is shortened. The rest is cut
    // off, not rounded: 99999999 reads 99.9M, where rounding would give 100M and show more than
    // the player has. The last case is the largest 32-bit int.
    const Case cases[] = {{9999999, "9999999"}, {10000000, "10M"},  {12345678, "12.3M"}, {99999999, "99.9M"},
                          {999999999, "999M"},  {1000000000, "1B"}, {2147483647, "2.1B"}};
    // An assertion that fails in here leaves the lambda only, so the remaining headers are still
    // checked.
    auto expectOneLine = [&](const char* name, const Case& c, const char* where) {
        eng::GameObject* object = engine().Find(name);
        eng::Text* label = object ? object->GetComponent<eng::Text>() : nullptr;
        ASSERT_NE(label, nullptr) << name << " in the " << where;
        EXPECT_EQ(label->text, c.shown) << name << " in the " << where;
        const float width = OneLineWidth(*label);
        ASSERT_GE(width, 0) << "the interface font does not open";
        EXPECT_LE(width, label->GetComponent<eng::RectTransform>()->rect().width)
            << name << " \"" << label->text << "\" in the " << where;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Money and points get the same amount, so one expected text serves both labels. The save
        // is read once a run, hence the restart before the menu opens.
        WriteSave(c.amount, c.amount, {});
        NewRun();
        StartMenu();
        expectOneLine("MoneyText", c, "menu");
        expectOneLine("UpgradePointsText", c, "menu");
        battleplay::StartLevelWithLoop(engine());
        Frames(2);
        ASSERT_EQ(engine().scenes().current(), "GameScene");
        expectOneLine("MoneyText", c, "battle");
    }
}

// A hand-edited save with a debt: the balances start at 0, the rest of the save is kept, and the
// log says why.
TEST_F(MenuHub, ANegativeBalanceInTheSaveIsLoggedAndTakenAsNothing) {
    WriteSave(-500, -3, {"Wire"});
    // The capture begins before the restart, so that a message from reading the save can't be
    // missed.
    eng::LogCapture log;
    NewRun();
    StartMenu();
    // The label and the balance behind it are both checked: a label that merely hid the minus sign
    // would not be enough.
    EXPECT_EQ(Label("MoneyText"), "0");
    EXPECT_EQ(Label("UpgradePointsText"), "0");
    EXPECT_EQ(PlayerMoney::Instance()->Balance(), 0);
    EXPECT_EQ(UpgradePoints::Instance()->CurrentPoints(), 0);
    EXPECT_EQ(SaveManager::SaveData().boughtTaskNames, std::vector<std::string>{"Wire"});
    EXPECT_TRUE(SaveManager::IsTutorialCompleted());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "save.dat.damaged")) << "the save is no damaged file";
    // The file is read once a run: a battle and the menu again do not report it anew.
    battleplay::StartLevelWithLoop(engine());
    Frames(2);
    engine().scenes().Load("Menu");
    Frames(2);
    ASSERT_EQ(engine().scenes().current(), "Menu");
    // Exactly one message for each field, counted after the menu, a battle and the menu again.
    EXPECT_EQ(log.Count("'playerMoney' holds -500, below 0; taken as 0"), 1u);
    EXPECT_EQ(log.Count("'upgradePoints' holds -3, below 0; taken as 0"), 1u);
}

TEST_F(MenuHub, AHeadlessRunRendersAndPlaysNoSound) {
    StartMenu();
    TapTab("Shop");
    TapTab("Fight");
    Frames(30);
    // No recording output is made in this test, so the audio system has none. The taps and the
    // thirty frames give the menu music and the clicks their chance to play, yet their clips must
    // stay unrendered.
    EXPECT_EQ(eng::AudioSystem::Get().output(), nullptr);
    EXPECT_EQ(eng::AudioSystem::Get().PlayingCount(), 0u);
    EXPECT_FALSE(content::GameSounds::MenuMusic().IsRendered());
    EXPECT_FALSE(content::GameSounds::Click().IsRendered());
}

} // namespace

namespace {

// Each tab's tap area on the screen, by its type.
std::map<std::string, eng::Rect> TabAreas(eng::Engine& engine) {
    std::map<std::string, eng::Rect> areas;
    // rfind with position 0 matches only at the start of the name. The bar begins with the same
    // word but is no tab, so it is left out by its full name.
    for (const auto& object : engine.objects())
        if (object->name().rfind("Tab", 0) == 0 && object->name() != "TabBar" && object->activeInHierarchy())
            if (auto* rect = object->GetComponent<eng::RectTransform>()) areas[object->name()] = rect->ScreenRect();
    return areas;
}

TEST_F(MenuHub, ATabBecomingActiveLeavesEveryTabsTapAreaWhereItWas) {
    StartMenu();
    Frames(10);
    const std::map<std::string, eng::Rect> start = TabAreas(engine());
    ASSERT_EQ(start.size(), 5u);
    // The menu opens on Fight and no type follows itself, so each tap really switches tabs. Shop
    // comes twice, reached from Fight both times.
    for (const char* type : {"Shop", "Card", "Heroes", "Base", "Fight", "Shop"}) {
        TapTab(type);
        // Halfway through the active tab's animation and after its end.
        for (int frames : {3, 10}) {
            // The counts add up: the second reading comes 3 + 10 frames after the first wait
            // began.
            Frames(frames);
            ASSERT_EQ(Menu()["window"], type);
            for (const auto& [name, area] : TabAreas(engine())) {
                // The areas must be equal, not just close. A tab that was not there at the start
                // makes at() throw, which fails the test.
                EXPECT_EQ(area, start.at(name)) << name << " moved when " << type << " became active";
                // A tap in the middle of each area lands on that very tab.
                const auto hit = engine().Service<eng::EventSystem>().RaycastAll(area.center());
                ASSERT_FALSE(hit.empty());
                const eng::GameObject* tab = engine().Find(name);
                const eng::GameObject* top = hit.front().gameObject.Get();
                // The topmost hit may be a part of the tab, such as an object drawn on it, so a
                // child of the tab counts as well.
                EXPECT_TRUE(top == tab || top->transform().IsChildOf(&tab->transform())) << name;
            }
        }
    }
}

TEST_F(MenuHub, BoughtOutCardsLeaveTheListClosedUpWithNoEmptyCardAndAtLastSayEveryContractIsOwned) {
    const auto& items = content::ShopCatalogue::Items();
    int total = 0;
    // The sum of the prices pays for the whole catalogue and no more, so a card charged twice
    // would leave the last ones unpaid.
    for (const auto* item : items) total += item->price;
    WriteSave(total, 0, {});
    StartMenu();
    TapTab("Shop");
    const nlohmann::json first = Menu()["cards"];
    ASSERT_EQ(first.size(), 3u);
    // The first card is bought again and again until its queue runs dry, then the others.
    for (size_t bought = 0; bought < items.size(); ++bought) {
        // The first card is tapped every time, which works only because the list closes up after a
        // purchase.
        TapAt(Menu()["cards"][0]["screen"]);
        const nlohmann::json cards = Menu()["cards"];
        // With 10 offers, 3 are left after the seventh purchase and fill the cards; after the
        // eighth 2 are left, so one card must go.
        const size_t left = items.size() - bought - 1;
        ASSERT_EQ(cards.size(), std::min<size_t>(3, left)) << "after " << bought + 1 << " bought";
        for (size_t i = 0; i < cards.size(); ++i) {
            EXPECT_FALSE(cards[i]["name"].get<std::string>().empty());
            // Closed up: the cards shown fill the top places of the list.
            EXPECT_EQ(cards[i]["screen"], first[i]["screen"]) << "card " << i << " after " << bought + 1;
        }
        // No card's rim or face is left showing without its card.
        int shownParts = 0;
        const nlohmann::json dump = Dump();
        for (const auto& object : dump["objects"]) {
            const std::string name = object["name"];
            if (name.rfind("Card", 0) == 0 && (name.ends_with("Rim") || name.ends_with("Face"))) ++shownParts;
        }
        // Two parts for each card shown, a rim and a face. A higher count means that a card
        // without an offer left one of them behind.
        EXPECT_EQ(shownParts, 2 * static_cast<int>(cards.size()));
        // Checked after every purchase, so the message may neither come early nor fail to come. A
        // missing label gives a placeholder text, which counts as not shown.
        EXPECT_EQ(Label("AllOwned") == "EVERY CONTRACT IS OWNED", left == 0);
    }
    EXPECT_EQ(Label("AllOwned"), "EVERY CONTRACT IS OWNED");
    EXPECT_EQ(Label("BoughtCount"), std::to_string(items.size()) + "/" + std::to_string(items.size()));
}

} // namespace
