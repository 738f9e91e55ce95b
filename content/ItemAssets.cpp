/*
 * Holds the fixed catalogue of board items and answers lookups in it. Kinds lists each item type
 * with one picture per level; the Catalogue constructor expands that list into one record per
 * picture and links neighbouring levels. Both are built on first use and then stay unchanged, so
 * the pointers and references handed out remain valid while the program runs.
 */
#include "content/ItemAssets.h"

#include <cassert>
#include <deque>
#include <string>

namespace content {

namespace {

using ItemType = MergeItemData::ItemType;

// The length of icons decides how many levels the kind has. Adding or removing a picture changes
// that, and the level constants in the header have to be kept in step by hand.
struct Kind {
    ItemType type;
    const char* itemName;
    // One picture a level, from the colour emoji font.
    std::vector<const char*> icons;
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {ItemType::Rubber, "Tyre", {"🛞", "🛞", "🛞", "🛞", "🛞"}},
        {ItemType::Metal, "Scrap", {"🔩", "🔩", "🔩", "🔩", "🔩"}},
        {ItemType::Fuel, "Fuel", {"⛽", "⛽", "⛽", "⛽", "⛽"}},
        {ItemType::Food, "Ration", {"🍖", "🍖", "🍖", "🍖", "🍖"}},
        {ItemType::Ammo, "Ammo", {"🧨", "🧨", "🧨", "🧨", "🧨"}},
        {ItemType::Water, "Water", {"💧", "💧", "💧", "💧", "💧"}},
        // Gun level n switches on gun n - 1 of a car: minigun, flamer, mortar, blaster.
        {ItemType::Weapon, "Gun", {"🔫", "🔥", "💣", "⚡"}},
        // Car level n is car template n - 1; the third one carries two guns.
        {ItemType::Auto, "Car", {"🚙", "🚚", "🚐"}},
        {ItemType::Chest, "Chest", {"🧰"}},
    };
    return kinds;
}

struct Catalogue {
    std::deque<MergeItemData> items; // a deque keeps the addresses the chains point at
    std::vector<const MergeItemData*> all;

    Catalogue() {
        for (const Kind& kind : Kinds()) {
            // Starts again at null for each kind, so the last level of one kind is not chained to
            // the first of the next.
            MergeItemData* previous = nullptr;
            for (size_t i = 0; i < kind.icons.size(); ++i) {
                MergeItemData& d = items.emplace_back();
                d.level = static_cast<int>(i) + 1;
                d.type = kind.type;
                d.name = std::string(MergeItemData::TypeName(kind.type)) + std::to_string(d.level);
                d.itemName = std::string(kind.itemName) + " " + std::to_string(d.level);
                d.icon = kind.icons[i];
                // Levels count from 1 but spawn indexes from 0: the third tyre is level 3, named
                // "Tyre 3", with spawnIndex 2.
                d.spawnIndex = static_cast<int>(i);
                // The link is set once the following level exists, so a kind's last level gets
                // none.
                if (previous) previous->nextLevelData = &d;
                previous = &d;
                all.push_back(&d);
            }
        }
    }
};

const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

} // namespace

const MergeItemData* ItemAssets::Find(ItemType type, int level) {
    for (const MergeItemData* d : TheCatalogue().all)
        if (d->type == type && d->level == level) return d;
    return nullptr;
}

// The caller must ask for a level the kind really has; use Find when that is uncertain.
const MergeItemData& ItemAssets::Get(ItemType type, int level) {
    const MergeItemData* d = Find(type, level);
    assert(d && "content asks for an item the game does not have");
    return *d;
}

const std::vector<const MergeItemData*>& ItemAssets::All() {
    return TheCatalogue().all;
}

int ItemAssets::LevelsOf(ItemType type) {
    for (const Kind& kind : Kinds())
        if (kind.type == type) return static_cast<int>(kind.icons.size());
    return 0;
}

const std::vector<ItemType>& ItemAssets::Resources() {
    static const std::vector<ItemType> resources{ItemType::Rubber, ItemType::Metal, ItemType::Fuel,
                                                 ItemType::Food,   ItemType::Ammo,  ItemType::Water};
    return resources;
}

} // namespace content
