/*
 * Tells whether two items are the same and names a kind as text for logs and state dumps.
 */
#include "game/Merge/MergeItemData.h"

#include <array>

namespace {
// Indexed by the numeric value of ItemType, so the order here must follow the enum.
constexpr std::array<const char*, 10> kTypeNames{"None", "Rubber", "Metal",  "Fuel", "Food",
                                                 "Ammo", "Water",  "Weapon", "Auto", "Chest"};
}

bool MergeItemData::IsSameItem(const MergeItemData& other) const {
    return type == other.type && level == other.level;
}

const char* MergeItemData::TypeName(ItemType type) {
    // A negative value wraps to a huge index, so the single upper bound check catches it too.
    auto i = static_cast<size_t>(type);
    return i < kTypeNames.size() ? kTypeNames[i] : "None";
}
