/*
 * Reads chests.json into a ChestDesign, resolving the pool's item names to a type and level
 * through the names it is handed. ReadChestPool can also be used alone on a pool entry. Loaded()
 * keeps one design, read from the data folder on the first call.
 */
#include "content/Readers/ChestDesign.h"

#include <algorithm>

#include "content/Readers/DataFile.h"

namespace content {

namespace {
constexpr int kMaxTaps = 100;
// One tap fills at most a whole board.
constexpr int kMaxItemsPerTap = 16;
// By taps left: four or more, two or three, one or none.
constexpr size_t kPictures = 3;

ChestDesign::Entry ReadEntry(const DataEntry& entry, const ItemNames& items) {
    entry.OnlyKeys({"item", "chance"});
    auto [type, level] = entry["item"].Name(items);
    return {type, level, entry["chance"].Int(0, 100)};
}
} // namespace

ChestDesign ReadChestDesign(const std::filesystem::path& root, const ItemNames& items) {
    const DataEntry file = DataFile::Open(root, "chests.json").Root();
    file.OnlyKeys({"chest"});
    const DataEntry chest = file["chest"];
    chest.OnlyKeys({"taps", "itemsPerTap", "pictures", "pool"});
    ChestDesign design;
    design.taps = chest["taps"].Int(1, kMaxTaps);
    design.itemsPerTap = chest["itemsPerTap"].Int(1, kMaxItemsPerTap);
    const DataEntry pictures = chest["pictures"];
    // List refuses fewer than three pictures; the size check after the loop is what catches a
    // fourth.
    for (const DataEntry& picture : pictures.List(kPictures)) design.pictures.push_back(picture.Text());
    if (design.pictures.size() != kPictures) pictures.Fail("is not three pictures: 4 or more taps, 2 or 3, 1 or none");
    design.pool = ReadChestPool(chest["pool"], items);
    return design;
}

std::vector<ChestDesign::Entry> ReadChestPool(const DataEntry& pool, const ItemNames& items) {
    std::vector<ChestDesign::Entry> out;
    for (const DataEntry& entry : pool.List()) out.push_back(ReadEntry(entry, items));
    // Chances are weights and need not add up to 100: 0 and 5 pass, 0 and 0 fail. none_of is true
    // of an empty range, so an empty pool would be refused here too.
    if (std::none_of(out.begin(), out.end(), [](const ChestDesign::Entry& e) { return e.chance > 0; }))
        pool.Fail("has no entry with a chance above 0: the chest could make nothing");
    return out;
}

const ChestDesign& ChestDesign::Loaded() {
    static const ChestDesign design = ReadChestDesign(DataRoot(), ItemAssets::Names());
    return design;
}

} // namespace content
