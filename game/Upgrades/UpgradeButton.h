#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class Text;
} // namespace eng

class UpgradePowerCounter;
class UpgradeStage;

// One upgrade of the menu's upgrade window: the current and next value, the price of the next
// level, a marker per level, and a max state once every level is bought. A tap buys the next
// level with upgrade points.
class UpgradeButton : public eng::Component {
public:
    // The same purchase as a tap on the button.
    void ButtonBuyClick();

    // The bought level, rounded down.
    int Level() const;
    int Levels() const { return static_cast<int>(_upgradeCosts.size()); }
    bool IsMax() const { return Level() >= Levels(); }
    // The price of the next level; 0 in the max state.
    int NextPrice() const;
    bool CanBuy() const;

    // Editor fields.
    std::string _parameterName;
    float _startValue = 0;
    float _step = 0;
    eng::Ref<UpgradePowerCounter> _powerCounter;
    // Entry L is the price of going from level L to L + 1.
    std::vector<int32_t> _upgradeCosts;
    eng::Ref<eng::Text> _priceText;
    eng::Ref<eng::Text> _priceInactiveText;
    eng::Ref<eng::GameObject> _maxButton;
    eng::Ref<eng::GameObject> _buyButton;
    eng::Ref<eng::GameObject> _buyInactiveButton;
    eng::Ref<eng::Text> _currentValue;
    eng::Ref<eng::Text> _nextValue;
    eng::Ref<eng::Text> _maxValue;
    eng::Ref<eng::GameObject> _currentNextValueBlock;
    std::vector<eng::Ref<UpgradeStage>> _stages;

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    float _currentUpgrade() const;
    void OnClick();
    void CheckEnoughMoney();
    void UpdateVisual();
    void ShowBuying(int level);
    void ShowMax();
    static void SetShown(const eng::Ref<eng::GameObject>& object, bool shown);
    static void SetText(const eng::Ref<eng::Text>& label, const std::string& text);

    eng::Ref<eng::Button> _button;
};
