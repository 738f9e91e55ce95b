#pragma once
#include <filesystem>
#include <vector>

#include "content/Readers/ChestDesign.h"
#include "content/Readers/ItemAssets.h"
#include "engine/math/Vec2.h"

namespace content {

// The first-run guidance as data/tutorial.json tunes it: the tutorial board's chest (where it
// stands, its taps and a pool that gives pairs), the merge hint's timing, and the contract
// guide's top-up, pointer wiggles and arrow bounce, and the first level's route hint.
struct TutorialDesign {
    struct Chest {
        int slot = 0;
        ChestDesign design;
    };
    struct MergeHint {
        float travelSeconds = 0.6f;
        float returnDelaySeconds = 0.3f;
    };
    // The first level's route hint: the markers' size and the hand's walk between the guide
    // points (both placed by the level's field, fields.json).
    struct Path {
        float markerSize = 2.6f;
        float handMoveSeconds = 1;
        float handWaitSeconds = 0.5f;
        float handLift = 10;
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
    Path path;
    Contracts contracts;

    // Read on first use from the data folder; a bad file throws a DataError.
    static const TutorialDesign& Loaded();
};

// Reads and checks tutorial.json of the data folder `root`, whose chest pool names items of
// `items` and whose chest stands on one of `slots` board slots; throws a DataError.
TutorialDesign ReadTutorialDesign(const std::filesystem::path& root, const ItemNames& items, int slots);

} // namespace content
