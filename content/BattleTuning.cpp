/*
 * Holds the route, car and camera numbers, built on first call and shared read-only afterwards.
 */
#include "content/BattleTuning.h"

namespace content {

const BattleTuning& Tuning() {
    static const BattleTuning tuning{
        {6, 120, 0.75f, 5},
        {{"Jeep", 6, 5, 1, 15}, {"Truck", 5, 5, 1, 15}, {"Van", 5.5f, 5, 2, 15}},
        {0.8f},
    };
    return tuning;
}

} // namespace content
