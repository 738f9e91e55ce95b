#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Template;
class Text;
} // namespace eng
class TaskRequirement;

// One card of the contract shop: an offer's icon, name, description and price, and a buy
// button that looks active only while the balance covers the price, following every change of
// the balance while the card is shown.
class ContractButton : public eng::Component {
public:
    // Shows an offer and starts following the balance.
    void Setup(const eng::Sprite& icon, const std::string& name, const std::string& description, int price);
    // True shows the active look, false the inactive one.
    void ActiveBuyButton(bool value);
    // Shows the items `task` asks for (none for a missing contract).
    void ShowItems(const TaskRequirement* task);
    // What the card's item icons read (RequirementIcons::Describe).
    nlohmann::json ShownItems() const;

    int Price() const { return _price; }
    eng::Button* Button() const { return _button.Get(); }
    const std::string& ShownName() const { return _shownName; }

    // Editor fields.
    eng::Ref<eng::Text> _name;
    eng::Ref<eng::Text> _description;
    eng::Ref<eng::Image> _icon;
    eng::Ref<eng::GameObject> _buyButton;
    eng::Ref<eng::GameObject> _buyButtonInactive;
    std::vector<eng::Ref<eng::Text>> _priceTexts;
    eng::Ref<eng::Button> _button;
    // Optional: where the required items' icons go, and the icon they are copied from.
    eng::Ref<eng::RectTransform> _itemParent;
    const eng::Template* _itemTemplate = nullptr;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void CheckForPrice();
    // Once, however often the card is set up.
    void Follow();

    int _price = 0;
    std::string _shownName;
    bool _setUp = false;
    bool _following = false;
};
