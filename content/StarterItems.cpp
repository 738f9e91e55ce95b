/*
 * Reads the items a board starts with into a list in file order, refusing a slot off the board or
 * one used twice, and keeps the game's own list after the first read.
 */
#include "content/StarterItems.h"

#include "content/BoardScene.h"
#include "content/DataFile.h"

namespace content {

std::vector<StarterItem> ReadStarterItems(const std::filesystem::path& root, const ItemNames& items, int slots) {
    const DataEntry file = DataFile::Open(root, "starter.json").Root();
    file.OnlyKeys({"board"});
    std::vector<StarterItem> out;
    // A board may start empty.
    for (const DataEntry& entry : file["board"].List(0)) {
        entry.OnlyKeys({"item", "slot"});
        StarterItem item;
        std::tie(item.type, item.level) = entry["item"].Name(items);
        const DataEntry slot = entry["slot"];
        item.slot = slot.Int(0, slots - 1);
        // `out` holds just the entries before this one, so of two that share a slot the later one
        // is reported.
        for (const StarterItem& earlier : out)
            if (earlier.slot == item.slot) slot.Fail("holds an item already");
        out.push_back(item);
    }
    return out;
}

const std::vector<StarterItem>& StarterItem::Loaded() {
    static const std::vector<StarterItem> items = ReadStarterItems(DataRoot(), ItemAssets::Names(), BoardScene::kSlots);
    return items;
}

} // namespace content
