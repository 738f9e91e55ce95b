// The contract shop: cards from the queue of unbought offers, purchases, the bought registry.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/BoughtTaskRegistry.h"
#include "game/Shop/PlayerMoney.h"
#include "game/Shop/TaskShopController.h"
#include "game/Shop/TaskShopItemData.h"
#include "game/UI/ContractButton.h"
#include "tests/game/ProgressFixture.h"

namespace {

// Sets up a shop in two steps: MakeCatalogue first, as the shop and registry are handed its
// offers, then OpenShop with the save to start from. Tests then tap cards with Buy and compare the
// cards, the balance, the save and the registry.
class ContractShop : public ProgressFixture {
protected:
    struct Card {
        ContractButton* button;
        eng::Text* name;
        eng::Text* price;
        eng::GameObject* active;
        eng::GameObject* inactive;
    };

    // A contract per title; offers name them by index.
    void MakeCatalogue(const std::vector<std::pair<std::string, int>>& offers, std::vector<int> contractOf = {}) {
        for (size_t i = 0; i < offers.size(); ++i) {
            // Without contractOf offer i unlocks contract i. With {0, 1, 1} the second and third
            // offers share contract 1, and only two contracts are made.
            const size_t c = contractOf.empty() ? i : static_cast<size_t>(contractOf[i]);
            while (contracts_.size() <= c) contracts_.emplace_back().taskName = "Contract " + std::to_string(c);
            TaskShopItemData& item = items_.emplace_back();
            item.itemName = offers[i].first;
            item.price = offers[i].second;
            item.icon = "icon " + offers[i].first;
            item.taskUnlocked = &contracts_[c];
            catalogue_.push_back(&item);
        }
    }
    // The run as the menu starts it: the save as given, the keepers, the shop with `cards` cards.
    void OpenShop(int money, const std::vector<std::string>& bought, int cards = 3) {
        // The save is filled in before the balances and the registry exist, because they take
        // their starting state from it.
        SaveManager::SaveData().playerMoney = money;
        SaveManager::SaveData().boughtTaskNames = bought;
        MakeBalances();
        eng::GameObject::Create("Registry")->AddComponent<BoughtTaskRegistry>();
        auto* window = eng::GameObject::Create("ShopWindow");
        count_ = MakeLabel("Count", window);
        std::vector<eng::Ref<ContractButton>> buttons;
        // Cards come before the shop, which receives the finished list of buttons.
        for (int i = 0; i < cards; ++i) buttons.emplace_back(MakeCard(window, i));
        shop_ = window->AddComponent<TaskShopController>([&](TaskShopController& t) {
            t._shopItems = catalogue_;
            t._shopButtons = buttons;
            t._boughtContractCountText = count_;
        });
        // One frame lets the new components start, so that the cards are filled when a test looks
        // at them.
        Frames(1);
    }
    ContractButton* MakeCard(eng::GameObject* window, int i) {
        auto* card = eng::GameObject::Create("Card" + std::to_string(i), window);
        Card c{};
        c.name = MakeLabel("Name", card);
        c.price = MakeLabel("Price", card);
        auto* buy = eng::GameObject::Create("Buy", card);
        buy->AddComponent<eng::Image>();
        auto* tap = buy->AddComponent<eng::Button>();
        // Both looks are children of the object with the Button, so switching between them leaves
        // the button itself in place, and a card that cannot be afforded can still be tapped.
        c.active = eng::GameObject::Create("Active", buy);
        c.inactive = eng::GameObject::Create("Inactive", buy);
        c.button = card->AddComponent<ContractButton>([&](ContractButton& b) {
            b._name = c.name;
            b._description = MakeLabel("Description", card);
            b._icon = card->AddComponent<eng::Image>();
            b._buyButton = c.active;
            b._buyButtonInactive = c.inactive;
            b._priceTexts = {c.price};
            b._button = tap;
        });
        cards_.push_back(c);
        return c.button;
    }
    void Buy(size_t card) {
        // Raises the click directly, whatever the card looks like, even when it is hidden or shows
        // the inactive look.
        cards_[card].button->Button()->onClick.Invoke();
        Frames(1);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // A hidden card gives "-" whatever text it still holds, so the result also tells which
        // position is empty.
        for (const Card& c : cards_) names.push_back(c.button->gameObject()->activeSelf() ? c.name->text : "-");
        return names;
    }
    BoughtTaskRegistry& registry() const { return *BoughtTaskRegistry::Instance(); }

    // Deques, because adding at the end leaves existing elements where they are: items point at
    // contracts, and catalogue_ points at items. A vector could move them as it grows and leave
    // those pointers dangling.
    std::deque<TaskRequirement> contracts_;
    std::deque<TaskShopItemData> items_;
    std::vector<const TaskShopItemData*> catalogue_;
    std::vector<Card> cards_;
    eng::Text* count_ = nullptr;
    TaskShopController* shop_ = nullptr;
};

TEST_F(ContractShop, BoughtOffersFillTheRegistryAndTheCardsShowTheRestInOrder) {
    MakeCatalogue({{"A", 10}, {"B", 20}, {"C", 30}, {"D", 40}, {"E", 50}});
    OpenShop(0, {"B", "D"});
    // The saved names are offer names: B and D lead to the contracts at 1 and 3, and the three
    // cards get what remains.
    ASSERT_EQ(registry().BoughtTasksCount(), 2);
    EXPECT_EQ(registry().GetAllBoughtTasks()[0], &contracts_[1]);
    EXPECT_EQ(registry().GetAllBoughtTasks()[1], &contracts_[3]);
    EXPECT_EQ(count_->text, "2/5");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "C", "E"}));
    EXPECT_EQ(cards_[1].price->text, "30");
}

TEST_F(ContractShop, APurchaseSpendsShowsTheNextOfferAndTheLastOneHidesItsCard) {
    MakeCatalogue({{"A", 10}, {"B", 20}, {"C", 30}, {"D", 40}});
    OpenShop(100, {});
    Buy(0);
    EXPECT_EQ(money()->CurrentMoney(), 90);
    // D was the only offer without a card, so it takes the place of A while B and C stay put.
    // Buying B next leaves nothing to move up, and its card hides.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D", "B", "C"}));
    EXPECT_EQ(count_->text, "1/4");
    Buy(1);
    EXPECT_EQ(money()->CurrentMoney(), 70);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"D", "-", "C"}));
    EXPECT_EQ(SaveManager::SaveData().boughtTaskNames, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(registry().BoughtTasksCount(), 2);
}

TEST_F(ContractShop, ATapShortOfMoneyChangesNothing) {
    MakeCatalogue({{"A", 10}, {"B", 20}});
    // One short of the cheaper price, so neither offer can be afforded.
    OpenShop(9, {});
    EXPECT_FALSE(cards_[0].active->activeSelf());
    EXPECT_TRUE(cards_[0].inactive->activeSelf());
    Buy(0);
    EXPECT_EQ(money()->CurrentMoney(), 9);
    EXPECT_TRUE(SaveManager::SaveData().boughtTaskNames.empty());
    // Two offers for three cards leave the last one hidden from the start.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "B", "-"}));
}

TEST_F(ContractShop, TwoOffersOfOneContractAreBothSavedAndHeldOnce) {
    MakeCatalogue({{"Minigun", 10}, {"Minigun Deluxe", 20}}, {0, 0});
    OpenShop(100, {});
    Buy(0);
    Buy(1);
    EXPECT_EQ(SaveManager::SaveData().boughtTaskNames, (std::vector<std::string>{"Minigun", "Minigun Deluxe"}));
    // The save keeps both offer names, while the registry holds contracts without repeats. The
    // label sets the registry's count against the number of offers, hence 1/2 even with both
    // bought.
    EXPECT_EQ(registry().BoughtTasksCount(), 1);
    EXPECT_EQ(count_->text, "1/2");
    EXPECT_EQ(money()->CurrentMoney(), 70);
}

TEST_F(ContractShop, AnOfferWhoseNameIsBoughtAlreadyCostsNothing) {
    MakeCatalogue({{"Wire", 10}, {"Wire", 25}, {"Fire", 30}});
    // Two cards put both offers named Wire on show together, which lets the second be tapped after
    // the first is bought.
    OpenShop(100, {}, 2);
    Buy(0);
    ASSERT_EQ(money()->CurrentMoney(), 90);
    eng::LogCapture log;
    Buy(1);
    EXPECT_EQ(money()->CurrentMoney(), 90);
    EXPECT_TRUE(log.Contains("is bought already; nothing is charged"));
    EXPECT_EQ(SaveManager::SaveData().boughtTaskNames, (std::vector<std::string>{"Wire"}));
    // The refused offer still leaves its card. Fire already took the first card after the real
    // purchase, so nothing is left for the second.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Fire", "-"}));
}

TEST_F(ContractShop, TheSaveOfTheSpendingCarriesTheBoughtName) {
    MakeCatalogue({{"A", 10}, {"B", 20}});
    OpenShop(50, {});
    std::string fileAtSpend;
    // Copies the save file at the moment the balance changes. Loading that copy afterwards stands
    // for a run that ended right there: the money spent, 50 - 20 = 30, and the name B have to be
    // in the same file, or the player would pay for nothing.
    money()->OnMoneyChange.Add(this, [&] { fileAtSpend = ReadFile("save.dat"); });
    Buy(1);
    ASSERT_FALSE(fileAtSpend.empty());
    WriteFile("save.dat", fileAtSpend);
    SaveManager::Load();
    EXPECT_EQ(SaveManager::SaveData().playerMoney, 30);
    EXPECT_EQ(SaveManager::SaveData().boughtTaskNames, (std::vector<std::string>{"B"}));
}

TEST_F(ContractShop, TheLooksFollowTheBalanceWhileShownWithOneListenerPerCard) {
    MakeCatalogue({{"A", 10}, {"B", 20}, {"C", 30}, {"D", 40}});
    OpenShop(15, {}, 2);
    // Taken once both cards are listening; later counts are compared with it, so other listeners
    // on the event do not matter.
    const size_t listeners = money()->OnMoneyChange.Count();
    EXPECT_TRUE(cards_[0].active->activeSelf());
    EXPECT_FALSE(cards_[1].active->activeSelf());
    money()->AddMoney(5); // 20: the second card turns buyable
    EXPECT_TRUE(cards_[1].active->activeSelf());
    EXPECT_FALSE(cards_[1].inactive->activeSelf());
    Buy(0); // 10 left; card 0 now offers C at 30
    EXPECT_FALSE(cards_[0].active->activeSelf());
    EXPECT_FALSE(cards_[1].active->activeSelf());
    // Card 0 has changed its offer from A to C by now; a listener added for the new offer without
    // dropping the old one would show here.
    EXPECT_EQ(money()->OnMoneyChange.Count(), listeners);

    // Closed, the cards let go; opened again, they pick the balance up where it stands.
    shop_->gameObject()->SetActive(false);
    EXPECT_EQ(money()->OnMoneyChange.Count(), listeners - 2);
    // Nobody on the cards hears this change from 10 to 40. Card 0 can show C at 30 as buyable only
    // if it reads the balance again on opening.
    money()->AddMoney(30);
    shop_->gameObject()->SetActive(true);
    EXPECT_TRUE(cards_[0].active->activeSelf());
    EXPECT_EQ(money()->OnMoneyChange.Count(), listeners);
    money()->SpendMoney(25); // 15 left
    EXPECT_FALSE(cards_[0].active->activeSelf());
    EXPECT_TRUE(cards_[1].inactive->activeSelf());
}

TEST_F(ContractShop, TheRegistryIsFilledAtTheStartOfTheRunWithoutTheShop) {
    MakeCatalogue({{"A", 10}, {"B", 20}, {"C", 30}}, {0, 1, 1});
    // C leads to contract 1, which B shares. The second name matches no offer and adds nothing, so
    // the count is 1.
    SaveManager::SaveData().boughtTaskNames = {"C", "Renamed since"};
    MakeBalances();
    eng::GameObject::Create("Registry")->AddComponent<BoughtTaskRegistry>([&](BoughtTaskRegistry& r) {
        // Here the registry has its own catalogue, as there is no shop to supply the offers.
        r._catalogue = catalogue_;
    });
    Frames(1);
    ASSERT_EQ(registry().BoughtTasksCount(), 1);
    EXPECT_EQ(registry().GetAllBoughtTasks()[0], &contracts_[1]);
    // A later copy, as a scene that holds one again makes, leaves the first in charge.
    eng::Ref<BoughtTaskRegistry> copy = eng::GameObject::Create("Registry")->AddComponent<BoughtTaskRegistry>();
    Frames(1);
    // The Ref turns false because the second registry is gone after a frame, and the first still
    // holds its contract.
    EXPECT_FALSE(copy);
    EXPECT_EQ(registry().BoughtTasksCount(), 1);
}

} // namespace
