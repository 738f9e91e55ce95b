#pragma once
#include "engine/math/Color.h"
#include "game/Merge/MergeItemData.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng

namespace content {

// The board's templates: one item template per item asset (its picture with a small level
// number), the chest with its pool and tap label, and the slot.
class ItemTemplates {
public:
    // The template of this item; the chest's for the chest asset.
    static const eng::Template& For(const MergeItemData& data);
    static const eng::Template& For(MergeItemData::ItemType type, int level);
    static const eng::Template& Chest();
    // The chest of the first-run tutorial, with the pool data/tutorial.json gives it.
    static const eng::Template& TutorialChest();
    static const eng::Template& Slot();
    // The level's badge ("LevelBadge", a disc of the level's colour) and its number ("Level") in
    // the lower right corner of `root`: the one look of an item's level everywhere.
    static void AddLevelBadge(eng::GameObject& root, int level, float size);
    // One item a contract asks for, as the contract buttons and the shop's cards show it: its
    // picture with its level's badge in the lower corner, as on the board, and above it the count
    // ("Count": "×2", or the tick of a held item). RequirementIcons fills it in.
    static const eng::Template& RequirementIcon();

    // Board sizes in canvas units (a 1080 x 1920 portrait screen).
    static constexpr float kCell = 190;
    static constexpr float kItem = 166;
    static constexpr float kRequirementIcon = 84;
    static constexpr eng::Color kRequirementCount{1, 1, 1, 1};
};

} // namespace content
