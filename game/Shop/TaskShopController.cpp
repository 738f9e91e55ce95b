/*
 * Deals the catalogue's unbought offers onto a fixed set of cards and sells them. OnFirstFrame
 * queues the offers; each card takes the front one, and after a sale the same card takes the next
 * or hides when none is left. The save's bought names decide what counts as owned, while
 * BoughtTaskRegistry receives the contract itself. PlayerMoney decides what can be paid for.
 */
#include "game/Shop/TaskShopController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/BoughtTaskRegistry.h"
#include "game/Shop/PlayerMoney.h"
#include "game/Shop/TaskShopItemData.h"
#include "game/UI/ContractButton.h"

namespace {
bool IsBought(const std::string& itemName) {
    const auto& bought = SaveManager::SaveData().boughtTaskNames;
    return std::find(bought.begin(), bought.end(), itemName) != bought.end();
}
} // namespace

void TaskShopController::OnFirstFrame() {
    // Comes before the count is shown, which reads the registry. Contracts it already holds are
    // not added twice.
    if (BoughtTaskRegistry* registry = BoughtTaskRegistry::Instance()) registry->AddBoughtItems(_shopItems);
    _itemQueue.clear();
    for (const TaskShopItemData* item : _shopItems)
        if (item && !IsBought(item->itemName)) _itemQueue.push_back(item);
    UpdateBoughtCountContracts();
    SetupButtons();
}

void TaskShopController::SetupButtons() {
    for (const auto& button : _shopButtons)
        if (button) SetupButton(*button);
    UpdateAllOwned();
}

void TaskShopController::UpdateAllOwned() {
    eng::GameObject* note = _allOwned.Get();
    if (!note) return;
    // activeSelf is the card's own switch, so cards on a hidden shop screen still count as shown
    // and the note stays off.
    const bool anyShown = std::any_of(_shopButtons.begin(), _shopButtons.end(), [](const eng::Ref<ContractButton>& b) {
        return b && b->gameObject()->activeSelf();
    });
    note->SetActive(!anyShown);
}

void TaskShopController::SetupButton(ContractButton& button) {
    if (_itemQueue.empty()) {
        button.gameObject()->SetActive(false);
        return;
    }
    const TaskShopItemData* item = _itemQueue.front();
    // The offer leaves the queue as it is dealt, so no other card is given the same entry.
    _itemQueue.pop_front();
    button.gameObject()->SetActive(true);
    button.Setup(item->icon, item->itemName, item->description, item->price);
    button.ShowItems(item->taskUnlocked);
    UpdateButtonState(button, *item);
    eng::Button* tap = button.Button();
    if (!tap) {
        eng::Log::Warning("The shop card for \"" + item->itemName + "\" has no buy button");
        return;
    }
    // Cards are reused for later offers; without this, a tap would also try to buy the offer the
    // card showed before.
    tap->onClick.RemoveAllListeners();
    eng::Ref<TaskShopController> self = this;
    eng::Ref<ContractButton> card = &button;
    tap->onClick.AddListener([self, card, item] {
        if (self && card) self->Buy(*card, *item);
    });
}

void TaskShopController::UpdateButtonState(ContractButton& button, const TaskShopItemData& item) {
    // Having exactly the price is enough: 50 in hand buys an offer at 50. With no money keeper the
    // button stays as it was.
    if (PlayerMoney* money = PlayerMoney::Instance()) button.ActiveBuyButton(money->CurrentMoney() >= item.price);
}

void TaskShopController::UpdateBoughtCountContracts() {
    BoughtTaskRegistry* registry = BoughtTaskRegistry::Instance();
    if (!_boughtContractCountText || !registry) return;
    // Reads as contracts held over the catalogue's length, such as 3/12.
    _boughtContractCountText->text =
        std::to_string(registry->BoughtTasksCount()) + "/" + std::to_string(_shopItems.size());
}

// An offer bought already (another catalogue item of the same name) costs nothing.
void TaskShopController::Buy(ContractButton& button, const TaskShopItemData& item) {
    PlayerMoney* money = PlayerMoney::Instance();
    if (!money) {
        eng::Log::Warning("The shop cannot sell \"" + item.itemName + "\": there is no money keeper");
        return;
    }
    // The balance is checked again at the tap, since it may have changed after the card was set
    // up.
    if (money->CurrentMoney() < item.price) return;
    if (IsBought(item.itemName))
        eng::Log::Info("\"" + item.itemName + "\" is bought already; nothing is charged");
    else if (!BuyTask(item, *money))
        return;
    UpdateBoughtCountContracts();
    // The freed card takes the next offer or hides, and only then can the note tell whether any
    // card is left.
    SetupButton(button);
    UpdateAllOwned();
}

// The name goes into the record before the money is spent, so the one save of the spending
// carries both.
bool TaskShopController::BuyTask(const TaskShopItemData& item, PlayerMoney& money) {
    std::vector<std::string>& names = SaveManager::SaveData().boughtTaskNames;
    names.push_back(item.itemName);
    if (!money.SpendMoney(item.price)) {
        // A refused payment takes the name back out, so the offer does not count as bought.
        names.pop_back();
        return false;
    }
    // Handed over directly, so the contract is held from now on without another pass over the
    // catalogue.
    if (BoughtTaskRegistry* registry = BoughtTaskRegistry::Instance()) registry->AddBoughtTask(item.taskUnlocked);
    return true;
}

// Works from the catalogue, not from the cards: the cards are dealt in catalogue order, so the
// first unbought offers, one for each card, are those on show. With two cards and unbought prices
// 30, 20 and 10 the answer is 20, as the third is not dealt yet. There is no value when everything
// is bought or there are no cards.
std::optional<int> TaskShopController::CheapestShownPrice() const {
    std::optional<int> cheapest;
    size_t cards = _shopButtons.size();
    for (const TaskShopItemData* item : _shopItems) {
        if (cards == 0) break;
        if (!item || IsBought(item->itemName)) continue;
        --cards;
        if (!cheapest || item->price < *cheapest) cheapest = item->price;
    }
    return cheapest;
}

// Each shown card with the screen point of its buy control and what its item icons read.
void TaskShopController::DumpSections(nlohmann::json& root) const {
    nlohmann::json& cards = root["menu"]["cards"];
    // An array that is already there is added to; anything else in its place is replaced by an
    // empty one.
    if (!cards.is_array()) cards = nlohmann::json::array();
    PlayerMoney* money = PlayerMoney::Instance();
    for (const auto& button : _shopButtons) {
        if (!button || !button->isActiveAndEnabled()) continue;
        nlohmann::json card{{"name", button->ShownName()},
                            {"price", button->Price()},
                            {"canBuy", money && money->CurrentMoney() >= button->Price()},
                            {"items", button->ShownItems()}};
        if (eng::Button* tap = button->Button())
            if (auto* rt = tap->GetComponent<eng::RectTransform>()) card["screen"] = ScreenJson(*rt);
        cards.push_back(std::move(card));
    }
}
