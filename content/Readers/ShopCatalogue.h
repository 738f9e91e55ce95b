#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/Readers/ContractCatalogue.h"
#include "game/Shop/TaskShopItemData.h"

namespace content {

// The contract shop's offers, as data/shop.json lists them in display order. Each unlocks a
// contract of the contract catalogue, the very asset the levels deal, so a bought contract that a
// level lists too is dealt once. Read on first use; a bad file throws a DataError.
struct ShopCatalogue {
    static const std::vector<const TaskShopItemData*>& Items();
};

// One offer as the designer wrote it.
struct ShopItemDesign {
    std::string name;
    std::string description;
    std::string icon;
    int price = 0;
    const TaskRequirement* contract = nullptr;
};
// Reads and checks shop.json of the data folder `root`, whose offers name contracts of
// `contracts`; throws a DataError.
std::vector<ShopItemDesign> ReadShop(const std::filesystem::path& root, const ContractCatalogue::Names& contracts);
// The same, against the game's own contracts.
std::vector<ShopItemDesign> ReadShop(const std::filesystem::path& root);

} // namespace content
