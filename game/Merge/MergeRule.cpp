/*
 * Picks the outcome of a drop by testing for two equal items first, then for a gun with a car.
 * Whatever matches neither slides back.
 */
#include "game/Merge/MergeRule.h"

#include "game/Merge/MergeItemData.h"

using ItemType = MergeItemData::ItemType;

namespace {
bool Is(const MergeItemData* d, ItemType t) {
    return d && d->type == t;
}
} // namespace

bool MergeRule::IsTwoGunCar(const MergeItemData* data) {
    return Is(data, ItemType::Auto) && data->spawnIndex == kTwoGunCarIndex;
}

bool MergeRule::IsGunAndCar(const MergeItemData* a, const MergeItemData* b) {
    return (Is(a, ItemType::Weapon) && Is(b, ItemType::Auto)) || (Is(a, ItemType::Auto) && Is(b, ItemType::Weapon));
}

MergeRule::Outcome MergeRule::Decide(const MergeItemData* dragged, const MergeItemData* target) {
    // Two equal items at the top of their chain have no next level and fall through; being of one
    // kind, they cannot pass as gun and car either, so they slide back.
    if (dragged && target && dragged->IsSameItem(*target) && dragged->nextLevelData) return Outcome::Merge;
    if (IsGunAndCar(dragged, target))
        return IsTwoGunCar(dragged) || IsTwoGunCar(target) ? Outcome::LoadTwoGunCar : Outcome::CarWithGun;
    return Outcome::SlideBack;
}
