#pragma once
#include <filesystem>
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

// Reads and checks shop.json of the data folder `root`, whose offers name contracts of
// `contracts`; throws a DataError.
std::vector<TaskShopItemData> ReadShop(const std::filesystem::path& root, const ContractCatalogue::Names& contracts);
// The same, against the game's own contracts.
std::vector<TaskShopItemData> ReadShop(const std::filesystem::path& root);

} // namespace content
