#pragma once
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
} // namespace eng
class ContractButton;
class PlayerMoney;
struct TaskShopItemData;

// The contract shop of the menu: each card offers the next catalogue item not bought yet; a tap
// on its buy button buys that item with money and shows the next one, or hides the card when
// none is left.
class TaskShopController : public eng::Component {
public:
    // Editor fields.
    std::vector<const TaskShopItemData*> _shopItems;
    std::vector<eng::Ref<ContractButton>> _shopButtons;
    // Optional: "bought/all", e.g. 2/5.
    eng::Ref<eng::Text> _boughtContractCountText;
    // Optional: shown instead of the cards once no card has an offer left.
    eng::Ref<eng::GameObject> _allOwned;

    // The lowest price among the offers the cards show (the first catalogue items not bought
    // yet, one per card); none when no card has an offer.
    std::optional<int> CheapestShownPrice() const;

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnFirstFrame() override;

private:
    void SetupButtons();
    void SetupButton(ContractButton& button);
    void UpdateBoughtCountContracts();
    // Shows _allOwned when every card is hidden.
    void UpdateAllOwned();
    void UpdateButtonState(ContractButton& button, const TaskShopItemData& item);
    // The tap on a card's buy button.
    void Buy(ContractButton& button, const TaskShopItemData& item);
    // Spends the price and records the purchase in the save record and the registry; false
    // when the balance falls short.
    bool BuyTask(const TaskShopItemData& item, PlayerMoney& money);

    std::deque<const TaskShopItemData*> _itemQueue;
};
