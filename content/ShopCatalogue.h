#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/Shop/TaskShopItemData.h"

class TaskRequirement;

namespace content {

// The contract shop's offers, as data/shop.json lists them in display order, and the contracts
// they unlock: one contract asset per contract title, however many offers name it. Read on first
// use; a bad file throws a DataError.
struct ShopCatalogue {
    static const std::vector<const TaskShopItemData*>& Items();
    // The contract asset of a title some offer unlocks, or null.
    static const TaskRequirement* Contract(std::string_view title);
};

// One offer as the designer wrote it.
struct ShopItemDesign {
    std::string name;
    std::string description;
    std::string icon;
    int price = 0;
    std::string contract;
};
// Reads and checks shop.json of the data folder `root`; throws a DataError.
std::vector<ShopItemDesign> ReadShop(const std::filesystem::path& root);

} // namespace content
