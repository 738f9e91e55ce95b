/*
 * Builds the tutorial's settings from tutorial.json with one helper per section, each checking its
 * keys before it reads the values. Item names and the slot count come in as parameters, so
 * ReadTutorialDesign can run against other items or boards; Loaded supplies the game's own and
 * keeps the result.
 */
#include "content/Readers/TutorialDesign.h"

#include "content/Readers/BoardShape.h"
#include "content/Readers/DataBounds.h"
#include "content/Readers/DataFile.h"

namespace content {

namespace {
constexpr int kMaxTaps = 100;
constexpr int kMaxItemsPerTap = 16;
constexpr int kMaxTopUp = 1'000'000;

TutorialDesign::Chest ReadChest(const DataEntry& chest, const ItemNames& items, int slots) {
    chest.OnlyKeys({"slot", "taps", "itemsPerTap", "pool"});
    TutorialDesign::Chest out;
    // Slots count from 0: with 16 slots the last valid one is 15.
    out.slot = chest["slot"].Int(0, slots - 1);
    out.design.taps = chest["taps"].Int(1, kMaxTaps);
    out.design.itemsPerTap = chest["itemsPerTap"].Int(1, kMaxItemsPerTap);
    out.design.pool = ReadChestPool(chest["pool"], items);
    return out;
}

TutorialDesign::MergeHint ReadMergeHint(const DataEntry& hint) {
    hint.OnlyKeys({"travelSeconds", "returnDelaySeconds"});
    // The values must follow the order of MergeHint's members. Both are floats, so swapping them
    // would still compile and exchange the two times.
    return {static_cast<float>(hint["travelSeconds"].Positive(60)),
            static_cast<float>(hint["returnDelaySeconds"].Number(0, 60))};
}

TutorialDesign::Path ReadPath(const DataEntry& path) {
    path.OnlyKeys({"markerSize", "handMoveSeconds", "handWaitSeconds", "handLift"});
    TutorialDesign::Path out;
    out.markerSize = static_cast<float>(path["markerSize"].Number(0.5, 10));
    out.handMoveSeconds = static_cast<float>(path["handMoveSeconds"].Positive(60));
    // The hand may go on without a wait, but its move must take some time.
    out.handWaitSeconds = static_cast<float>(path["handWaitSeconds"].Number(0, 60));
    out.handLift = static_cast<float>(path["handLift"].Number(-50, 50));
    return out;
}

TutorialDesign::Contracts ReadContracts(const DataEntry& guide) {
    guide.OnlyKeys({"topUpTo", "pointerAmplitude", "pointerSpeed", "arrowDistance", "arrowSeconds"});
    TutorialDesign::Contracts out;
    out.topUpTo = guide["topUpTo"].Int(0, kMaxTopUp);
    // The amplitude and the arrow's distance may be negative; the speed and the arrow's time must
    // be above 0.
    out.pointerAmplitude = static_cast<float>(guide["pointerAmplitude"].Number(-500, 500));
    out.pointerSpeed = static_cast<float>(guide["pointerSpeed"].Positive(100));
    out.arrowDistance = static_cast<float>(guide["arrowDistance"].Number(-500, 500));
    out.arrowSeconds = static_cast<float>(guide["arrowSeconds"].Positive(60));
    return out;
}
} // namespace

TutorialDesign ReadTutorialDesign(const std::filesystem::path& root, const ItemNames& items, int slots) {
    const DataEntry file = DataFile::Open(root, "tutorial.json").Root();
    file.OnlyKeys({"chest", "mergeHint", "path", "contracts"});
    TutorialDesign out;
    out.chest = ReadChest(file["chest"], items, slots);
    out.mergeHint = ReadMergeHint(file["mergeHint"]);
    out.path = ReadPath(file["path"]);
    out.contracts = ReadContracts(file["contracts"]);
    return out;
}

const TutorialDesign& TutorialDesign::Loaded() {
    // Names() reads the item catalogue if nothing has yet, so a bad items.json can throw from here
    // too. After a throw the static stays unset and the next call tries again.
    static const TutorialDesign design = ReadTutorialDesign(DataRoot(), ItemAssets::Names(), BoardShape::kSlots);
    return design;
}

} // namespace content
