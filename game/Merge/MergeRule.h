#pragma once
#include <cstdint>

class MergeItemData;

// What dropping one board item on another does, decided from the two items' data alone.
class MergeRule {
public:
    enum class Outcome {
        // Equal kind and level below the top of the chain: the target becomes the next level.
        Merge,
        // A gun and the two-gun car: the car stores the gun and waits for a second one.
        LoadTwoGunCar,
        // A gun and any other car: a car with that gun drives out.
        CarWithGun,
        // Anything else slides back to its slot.
        SlideBack,
    };

    // The car whose item collects two guns before it drives out.
    static constexpr int32_t kTwoGunCarIndex = 2;

    static Outcome Decide(const MergeItemData* dragged, const MergeItemData* target);
    static bool IsTwoGunCar(const MergeItemData* data);
    // The kinds a car needs: one gun and one car, in either order.
    static bool IsGunAndCar(const MergeItemData* a, const MergeItemData* b);
};
