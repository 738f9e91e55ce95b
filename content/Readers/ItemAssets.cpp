/*
 * Turns items.json into linked item data that is looked up by kind and level. ReadItemChains
 * checks the file and returns plain chains; Catalogue builds from them the items, the level count
 * of each kind and the name table. TheCatalogue keeps one catalogue for the whole run, and the
 * lookups other than Resources go through it, so the first of them to be called triggers the read.
 * The item pointers they hand out stay valid until that static is destroyed.
 */
#include "content/Readers/ItemAssets.h"

#include <algorithm>
#include <cassert>
#include <deque>

#include "content/Readers/BattleTuning.h"
#include "content/Readers/DataFile.h"

namespace content {

namespace {

using ItemType = MergeItemData::ItemType;

constexpr int kMaxLevels = 20;
// Both the kinds a file may name and the kinds it must chain come from this list, so a kind added
// here needs a chain in items.json as well.
constexpr ItemType kKinds[] = {ItemType::Rubber, ItemType::Metal,  ItemType::Fuel, ItemType::Food, ItemType::Ammo,
                               ItemType::Water,  ItemType::Weapon, ItemType::Auto, ItemType::Chest};

std::map<std::string, ItemType, std::less<>> KindNames() {
    std::map<std::string, ItemType, std::less<>> names;
    for (ItemType kind : kKinds) names[MergeItemData::TypeName(kind)] = kind;
    return names;
}

std::string NameOf(ItemType type, int level) {
    return MergeItemData::TypeName(type) + std::to_string(level);
}

// Can run while TheCatalogue is still initialising its static, so loading the tuning must not call
// the catalogue lookups of ItemAssets: entering that initialisation again is undefined behaviour.
ItemChain ReadChain(const DataEntry& entry) {
    entry.OnlyKeys({"kind", "title", "icons"});
    ItemChain chain;
    chain.type = entry["kind"].Name(KindNames());
    chain.title = entry["title"].Text();
    const DataEntry icons = entry["icons"];
    for (const DataEntry& icon : icons.List()) chain.icons.push_back(icon.Text());
    if (chain.icons.size() > kMaxLevels) icons.Fail("has more than " + std::to_string(kMaxLevels) + " levels");
    // Car level n drives out as car template n - 1.
    const size_t cars = Tuning().cars.size();
    if (chain.type == ItemType::Auto && chain.icons.size() > cars)
        icons.Fail("has " + std::to_string(chain.icons.size()) + " car levels, the game has " + std::to_string(cars) +
                   " cars");
    return chain;
}

// Not to be copied: the pointers in all and nextLevelData would go on pointing into the source's
// items.
struct Catalogue {
    std::deque<MergeItemData> items; // a deque keeps the addresses the chains point at
    std::vector<const MergeItemData*> all;
    std::map<ItemType, int> levels;
    ItemNames names;

    explicit Catalogue(const std::vector<ItemChain>& chains) : names(NamesOf(chains)) {
        for (const ItemChain& chain : chains) {
            MergeItemData* previous = nullptr;
            for (size_t i = 0; i < chain.icons.size(); ++i) {
                MergeItemData& d = items.emplace_back();
                d.level = static_cast<int>(i) + 1;
                d.type = chain.type;
                d.name = NameOf(chain.type, d.level);
                d.itemName = chain.title + " " + std::to_string(d.level);
                d.icon = chain.icons[i];
                // For cars the car template, for guns the gun a car switches on.
                d.spawnIndex = static_cast<int>(i);
                // Links level 1 to 2, 2 to 3 and so on. previous starts null for each chain, so no
                // link crosses kinds, and the last level is given none here.
                if (previous) previous->nextLevelData = &d;
                previous = &d;
                all.push_back(&d);
            }
            levels[chain.type] = static_cast<int>(chain.icons.size());
        }
    }
};

const Catalogue& TheCatalogue() {
    static const Catalogue catalogue(ReadItemChains(DataRoot()));
    return catalogue;
}

} // namespace

std::vector<ItemChain> ReadItemChains(const std::filesystem::path& root) {
    const DataEntry file = DataFile::Open(root, "items.json").Root();
    file.OnlyKeys({"chains"});
    const DataEntry list = file["chains"];
    std::vector<ItemChain> chains;
    for (const DataEntry& entry : list.List()) {
        ItemChain chain = ReadChain(entry);
        // Names and level counts are keyed by kind, so a second chain of one kind would overwrite
        // entries of the first.
        for (const ItemChain& earlier : chains)
            if (earlier.type == chain.type) entry["kind"].Fail("has a chain already");
        chains.push_back(std::move(chain));
    }
    // Every kind is on the board somewhere: drops, chests, contracts and the cars ask for them.
    for (ItemType kind : kKinds)
        if (std::none_of(chains.begin(), chains.end(), [kind](const ItemChain& c) { return c.type == kind; }))
            list.Fail(std::string("has no chain of kind '") + MergeItemData::TypeName(kind) + "'");
    return chains;
}

// Builds its keys with NameOf, as Catalogue does for d.name, so the two agree. Three Rubber icons
// give Rubber1, Rubber2 and Rubber3, mapped to levels 1 to 3.
ItemNames NamesOf(const std::vector<ItemChain>& chains) {
    ItemNames names;
    for (const ItemChain& chain : chains)
        for (int level = 1; level <= static_cast<int>(chain.icons.size()); ++level)
            names[NameOf(chain.type, level)] = {chain.type, level};
    return names;
}

const MergeItemData* ItemAssets::Find(ItemType type, int level) {
    for (const MergeItemData* d : TheCatalogue().all)
        if (d->type == type && d->level == level) return d;
    return nullptr;
}

// The item must exist; a caller that cannot be sure uses Find and checks for null.
const MergeItemData& ItemAssets::Get(ItemType type, int level) {
    const MergeItemData* d = Find(type, level);
    assert(d && "content asks for an item the game does not have");
    return *d;
}

const std::vector<const MergeItemData*>& ItemAssets::All() {
    return TheCatalogue().all;
}

int ItemAssets::LevelsOf(ItemType type) {
    auto it = TheCatalogue().levels.find(type);
    return it == TheCatalogue().levels.end() ? 0 : it->second;
}

const ItemNames& ItemAssets::Names() {
    return TheCatalogue().names;
}

const std::vector<ItemType>& ItemAssets::Resources() {
    static const std::vector<ItemType> resources{ItemType::Rubber, ItemType::Metal, ItemType::Fuel,
                                                 ItemType::Food,   ItemType::Ammo,  ItemType::Water};
    return resources;
}

} // namespace content
