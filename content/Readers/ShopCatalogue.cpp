#include "content/Readers/ShopCatalogue.h"

#include <deque>

#include "content/Readers/DataFile.h"

namespace content {

namespace {
constexpr int kMaxOfferPrice = 1'000'000;

struct Offers {
    std::deque<TaskShopItemData> items;
    std::vector<const TaskShopItemData*> list;
};

Offers MakeOffers() {
    Offers c;
    for (TaskShopItemData& item : ReadShop(DataRoot())) c.list.push_back(&c.items.emplace_back(std::move(item)));
    return c;
}

Offers& TheOffers() {
    static Offers c = MakeOffers();
    return c;
}
} // namespace

// A purchase is saved by the offer's name, so two offers of one name could never both be bought.
std::vector<TaskShopItemData> ReadShop(const std::filesystem::path& root, const ContractCatalogue::Names& contracts) {
    DataEntry file = DataFile::Open(root, "shop.json").Root();
    file.OnlyKeys({"items"});
    std::vector<TaskShopItemData> items;
    for (const DataEntry& entry : file["items"].List()) {
        entry.OnlyKeys({"name", "description", "icon", "price", "contract"});
        TaskShopItemData& item = items.emplace_back();
        item.itemName = entry["name"].Text();
        for (size_t i = 0; i + 1 < items.size(); ++i)
            if (items[i].itemName == item.itemName) entry["name"].Fail("is the name of an earlier offer");
        item.description = entry["description"].Text();
        item.icon = entry["icon"].Text();
        item.price = entry["price"].Int(0, kMaxOfferPrice);
        // An offer sells a contract the game can carry out, or the player pays for nothing.
        item.taskUnlocked = entry["contract"].Name(contracts);
    }
    return items;
}

std::vector<TaskShopItemData> ReadShop(const std::filesystem::path& root) {
    return ReadShop(root, ContractCatalogue::ByName());
}

const std::vector<const TaskShopItemData*>& ShopCatalogue::Items() {
    return TheOffers().list;
}

} // namespace content
