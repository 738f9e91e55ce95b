/*
 * Fills a shop card with an offer and switches its buy button between two looks by comparing the
 * balance with the price. Setup stores the price before subscribing to balance changes, and each
 * change runs the same comparison. The subscription lasts only while the card is active, so
 * activation renews it for a card already set up.
 */
#include "game/UI/ContractButton.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Contracts/RequirementIcons.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Shop/PlayerMoney.h"

void ContractButton::Setup(const eng::Sprite& icon, const std::string& name, const std::string& description,
                           int price) {
    if (_icon) _icon->sprite = icon;
    if (_name) _name->text = name;
    if (_description) _description->text = description;
    _shownName = name;
    _price = price;
    for (const auto& label : _priceTexts)
        if (label) label->text = std::to_string(price);
    _setUp = true;
    Follow();
    CheckForPrice();
}

void ContractButton::ActiveBuyButton(bool value) {
    if (_buyButton) _buyButton->SetActive(value);
    if (_buyButtonInactive) _buyButtonInactive->SetActive(!value);
}

void ContractButton::ShowItems(const TaskRequirement* task) {
    eng::RectTransform* parent = _itemParent.Get();
    if (!parent) return;
    if (task && _itemTemplate)
        RequirementIcons::Show(*parent, *_itemTemplate, *task);
    else
        RequirementIcons::Clear(*parent);
}

nlohmann::json ContractButton::ShownItems() const {
    eng::RectTransform* parent = _itemParent.Get();
    return parent ? RequirementIcons::Describe(*parent) : nlohmann::json::array();
}

void ContractButton::CheckForPrice() {
    PlayerMoney* money = PlayerMoney::Instance();
    // A balance equal to the price is enough: at price 100, 100 shows the active look and 99 the
    // inactive one. Unless both looks are assigned, neither is touched.
    if (money && _buyButton && _buyButtonInactive) ActiveBuyButton(money->CurrentMoney() >= _price);
}

// A card shown again after its window was closed picks the balance up where it stands.
void ContractButton::OnActivate() {
    // Before Setup the price is still 0, which any balance of zero or more would cover.
    if (!_setUp) return;
    Follow();
    CheckForPrice();
}

// The listener to the balance ended with the deactivation.
void ContractButton::OnDeactivate() {
    _following = false;
}

void ContractButton::Follow() {
    // A card set up while inactive does not subscribe here; OnActivate calls again once it is
    // shown.
    if (_following || !isActiveAndEnabled()) return;
    PlayerMoney* money = PlayerMoney::Instance();
    if (!money) {
        eng::Log::Warning("A shop card cannot follow the balance: there is no money keeper");
        return;
    }
    ListenWhileActive(money->OnMoneyChange, &ContractButton::CheckForPrice);
    // Set only after subscribing, so a missing money keeper leaves the next Setup or activation
    // free to try again.
    _following = true;
}
