/*
 * Resolves the two item names in starter.json to a kind and a level, and refuses a name whose kind
 * does not suit its place.
 */
#include "content/Readers/StartingItems.h"

#include "content/Readers/DataFile.h"

namespace content {

namespace {
StartingItems::Item ReadItem(const DataEntry& entry, const ItemNames& items, MergeItemData::ItemType kind) {
    StartingItems::Item item;
    // The name table alone would accept other kinds too: "Rubber1" resolves to Rubber, level 1,
    // and the kind check below turns it away.
    std::tie(item.type, item.level) = entry.Name(items);
    if (item.type != kind) entry.Fail(std::string("is not a ") + MergeItemData::TypeName(kind) + " item");
    return item;
}
} // namespace

StartingItems ReadStartingItems(const std::filesystem::path& root, const ItemNames& items) {
    const DataEntry file = DataFile::Open(root, "starter.json").Root();
    file.OnlyKeys({"car", "gun"});
    StartingItems out;
    out.car = ReadItem(file["car"], items, MergeItemData::ItemType::Auto);
    out.gun = ReadItem(file["gun"], items, MergeItemData::ItemType::Weapon);
    return out;
}

const StartingItems& StartingItems::Loaded() {
    static const StartingItems items = ReadStartingItems(DataRoot(), ItemAssets::Names());
    return items;
}

} // namespace content
