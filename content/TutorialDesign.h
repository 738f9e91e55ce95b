#pragma once
#include <filesystem>

#include "content/ChestDesign.h"
#include "content/ItemAssets.h"

namespace content {

// The first-run guidance as data/tutorial.json tunes it: the tutorial board's chest (where it
// stands, its taps and a pool that gives pairs), the merge hint's timing, and the contract
// guide's top-up, pointer wiggles and arrow bounce.
struct TutorialDesign {
    struct Chest {
        int slot = 0;
        ChestDesign design;
    };
    struct MergeHint {
        float travelSeconds = 0.6f;
        float returnDelaySeconds = 0.3f;
    };
    struct Contracts {
        int topUpTo = 15;
        float pointerAmplitude = 20;
        float pointerSpeed = 2;
        float arrowDistance = 20;
        float arrowSeconds = 0.6f;
    };
    Chest chest;
    MergeHint mergeHint;
    Contracts contracts;

    // Read on first use from the data folder; a bad file throws a DataError.
    static const TutorialDesign& Loaded();
};

// Reads and checks tutorial.json of the data folder `root`, whose chest pool names items of
// `items` and whose chest stands on one of `slots` board slots; throws a DataError.
TutorialDesign ReadTutorialDesign(const std::filesystem::path& root, const ItemNames& items, int slots);

} // namespace content
