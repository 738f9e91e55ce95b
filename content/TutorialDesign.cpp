/*
 * Reads the tutorial's tuning file into a TutorialDesign, one section at a time. Every object
 * first names the keys it accepts, then each value is read with its allowed range. Loaded() does
 * this once with the game's own folder, items and board size, while ReadTutorialDesign takes them
 * as arguments and keeps nothing.
 */
#include "content/TutorialDesign.h"

#include "content/BoardScene.h"
#include "content/DataFile.h"

namespace content {

namespace {
constexpr int kMaxTaps = 100;
constexpr int kMaxItemsPerTap = 16;
constexpr int kMaxPrice = 1'000'000;

TutorialDesign::Chest ReadChest(const DataEntry& chest, const ItemNames& items, int slots) {
    chest.OnlyKeys({"slot", "taps", "itemsPerTap", "pool"});
    TutorialDesign::Chest out;
    // Slots count from 0, so a board of 12 accepts 0 to 11.
    out.slot = chest["slot"].Int(0, slots - 1);
    out.design.taps = chest["taps"].Int(1, kMaxTaps);
    out.design.itemsPerTap = chest["itemsPerTap"].Int(1, kMaxItemsPerTap);
    out.design.pool = ReadChestPool(chest["pool"], items);
    return out;
}

TutorialDesign::MergeHint ReadMergeHint(const DataEntry& hint) {
    hint.OnlyKeys({"travelSeconds", "returnDelaySeconds"});
    // Filled by position, so the order must match the fields of MergeHint.
    return {static_cast<float>(hint["travelSeconds"].Positive()),
            static_cast<float>(hint["returnDelaySeconds"].Number(0, 60))};
}

TutorialDesign::Contracts ReadContracts(const DataEntry& guide) {
    guide.OnlyKeys({"topUpTo", "pointerAmplitude", "pointerSpeed", "arrowDistance", "arrowSeconds"});
    TutorialDesign::Contracts out;
    out.topUpTo = guide["topUpTo"].Int(0, kMaxPrice);
    // The range is the same on both sides of 0, so a negative value is accepted too.
    out.pointerAmplitude = static_cast<float>(guide["pointerAmplitude"].Number(-500, 500));
    out.pointerSpeed = static_cast<float>(guide["pointerSpeed"].Positive());
    out.arrowDistance = static_cast<float>(guide["arrowDistance"].Number(-500, 500));
    out.arrowSeconds = static_cast<float>(guide["arrowSeconds"].Positive());
    return out;
}
} // namespace

TutorialDesign ReadTutorialDesign(const std::filesystem::path& root, const ItemNames& items, int slots) {
    const DataEntry file = DataFile::Open(root, "tutorial.json").Root();
    file.OnlyKeys({"chest", "mergeHint", "contracts"});
    TutorialDesign out;
    out.chest = ReadChest(file["chest"], items, slots);
    out.mergeHint = ReadMergeHint(file["mergeHint"]);
    out.contracts = ReadContracts(file["contracts"]);
    return out;
}

const TutorialDesign& TutorialDesign::Loaded() {
    // If reading throws, nothing is stored and the next call tries again.
    static const TutorialDesign design = ReadTutorialDesign(DataRoot(), ItemAssets::Names(), BoardScene::kSlots);
    return design;
}

} // namespace content
