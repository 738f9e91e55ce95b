/*
 * Sells one upgrade level by level and redraws itself to match. The level is not kept here: it is
 * read from the upgrade store under _parameterName each time, and the number of prices sets the
 * highest level. A purchase trades points for a level and then redraws everything, while a change
 * of points only swaps the buyable and the inactive button through CheckEnoughMoney.
 */
#include "game/Upgrades/UpgradeButton.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/UI/Pulse.h"
#include "game/UI/ShortNumber.h"
#include "game/UI/UpgradeStage.h"
#include "game/Upgrades/UpgradeManager.h"
#include "game/Upgrades/UpgradePoints.h"
#include "game/Upgrades/UpgradePowerCounter.h"

void UpgradeButton::OnCreate() {
    _button = GetComponent<eng::Button>();
    // Added at creation and not at activation, so reopening the window does not add a second
    // listener that would buy twice per tap.
    if (_button)
        _button->onClick.AddListener(this, &UpgradeButton::OnClick);
    else
        eng::Log::Warning("Upgrade \"" + _parameterName + "\" has no button to tap");
}

void UpgradeButton::OnActivate() {
    if (UpgradePoints* points = UpgradePoints::Instance())
        ListenWhileActive(points->OnPointChange, &UpgradeButton::CheckEnoughMoney);
    else
        eng::Log::Warning("Upgrade \"" + _parameterName + "\" cannot follow the points: there is no points keeper");
    if (UpgradeManager* store = UpgradeManager::Instance()) store->SetStep(_parameterName, _step);
    // The level and the points may have changed while the button was inactive, so everything is
    // drawn anew.
    UpdateVisual();
}

float UpgradeButton::_currentUpgrade() const {
    const UpgradeManager* store = UpgradeManager::Instance();
    // Without a store the upgrade reads as not bought at all.
    return store ? store->GetParameter(_parameterName) : 0.0f;
}

int UpgradeButton::Level() const {
    return static_cast<int>(std::floor(_currentUpgrade()));
}

int UpgradeButton::NextPrice() const {
    const int level = Level();
    // With prices 10, 20 and 30, level 1 gives 20, and level 3 has no entry and gives 0.
    return level >= 0 && level < Levels() ? _upgradeCosts[static_cast<size_t>(level)] : 0;
}

bool UpgradeButton::CanBuy() const {
    const UpgradePoints* points = UpgradePoints::Instance();
    // The max state is ruled out first, because its price of 0 means that there is no next level,
    // not that one is free.
    return !IsMax() && points && points->IsEnoughPoints(NextPrice());
}

void UpgradeButton::ButtonBuyClick() {
    OnClick();
}

// The level is added before the points are spent, so the one save of the spending carries both.
void UpgradeButton::OnClick() {
    UpgradePoints* points = UpgradePoints::Instance();
    UpgradeManager* store = UpgradeManager::Instance();
    if (!points || !store) {
        eng::Log::Warning("Upgrade \"" + _parameterName +
                          "\" cannot be bought: the points or the upgrade store is missing");
        return;
    }
    if (IsMax()) return;
    // Read before the level is added; afterwards NextPrice would give the price of the level after
    // this one.
    const int price = NextPrice();
    if (!points->IsEnoughPoints(price)) return;
    store->AddParameter(_parameterName, 1);
    // If the spending is refused the added level is taken back, so no level is gained without
    // payment.
    if (!points->SpendPoints(price)) {
        store->AddParameter(_parameterName, -1);
        return;
    }
    Pulse(gameObject());
    if (UpgradePowerCounter* counter = _powerCounter.Get()) counter->UpdatePower();
    // Needed even though the points have changed too: CheckEnoughMoney does not touch the values,
    // prices or markers.
    UpdateVisual();
}

void UpgradeButton::CheckEnoughMoney() {
    // Hides both buttons, so that a later change of points cannot bring one back over the max
    // state.
    if (IsMax()) {
        SetShown(_buyButton, false);
        SetShown(_buyInactiveButton, false);
        return;
    }
    const bool enough = CanBuy();
    SetShown(_buyInactiveButton, !enough);
    SetShown(_buyButton, enough);
}

void UpgradeButton::UpdateVisual() {
    const int level = Level();
    // At the last level there is no price left to index, so ShowBuying must not be reached. An
    // upgrade with no prices is at its max from level 0.
    if (level < Levels())
        ShowBuying(level);
    else
        ShowMax();
}

void UpgradeButton::ShowBuying(int level) {
    SetShown(_maxButton, false);
    // Provisional: CheckEnoughMoney below decides which of the two buy buttons stays.
    SetShown(_buyButton, true);
    const std::string price = std::to_string(_upgradeCosts[static_cast<size_t>(std::max(level, 0))]);
    SetText(_priceText, price);
    // Both buttons carry the price, since a change of points swaps them without writing the text
    // again.
    SetText(_priceInactiveText, price);
    SetShown(_currentNextValueBlock, true);
    if (_maxValue) _maxValue->gameObject()->SetActive(false);
    // A start value of 10 and a step of 2.5 show 17.5 at level 3, with 20 as the next value.
    const float current = _startValue + _currentUpgrade() * _step;
    SetText(_currentValue, ShortNumber(current));
    SetText(_nextValue, ShortNumber(current + _step));
    CheckEnoughMoney();
    // At level 2 of 5 the markers 0 and 1 are bought, 2 is the next to buy, and 3 and 4 are not
    // reached.
    for (size_t i = 0; i < _stages.size(); ++i) {
        UpgradeStage* stage = _stages[i].Get();
        if (!stage) continue;
        const int at = static_cast<int>(i);
        if (at < level)
            stage->SetBought();
        else if (at == level)
            stage->SetActive();
        else
            stage->SetDefault();
    }
}

void UpgradeButton::ShowMax() {
    SetShown(_currentNextValueBlock, false);
    if (_maxValue) _maxValue->gameObject()->SetActive(true);
    SetShown(_buyButton, false);
    SetShown(_buyInactiveButton, false);
    SetShown(_maxButton, true);
    for (const auto& stage : _stages)
        if (stage) stage->SetBought();
    // The same formula as in ShowBuying, so the final value equals the next value promised before
    // the last purchase.
    SetText(_maxValue, ShortNumber(_startValue + _currentUpgrade() * _step));
}

void UpgradeButton::SetShown(const eng::Ref<eng::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void UpgradeButton::SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

// Each upgrade with the screen point a tap on it must land on.
void UpgradeButton::DumpSections(nlohmann::json& root) const {
    nlohmann::json& upgrades = root["menu"]["upgrades"];
    // The first button to dump creates the list and the others append to it, whether or not the
    // menu's tab bar has dumped before them.
    if (!upgrades.is_array()) upgrades = nlohmann::json::array();
    // The price is null in the max state, which keeps it apart from a level that costs 0.
    nlohmann::json entry{
        {"key", _parameterName}, {"level", Level()},
        {"levels", Levels()},    {"price", IsMax() ? nlohmann::json(nullptr) : nlohmann::json(NextPrice())},
        {"canBuy", CanBuy()},    {"value", _startValue + _currentUpgrade() * _step}};
    if (auto* rt = GetComponent<eng::RectTransform>()) entry["screen"] = ScreenJson(*rt);
    upgrades.push_back(std::move(entry));
}
