/*
 * Builds the merge board's templates: items, chests, the slot and the icon of a required item.
 * Items and chests start from the same BuildItem, and a chest adds a spawner, a sound and a tap
 * count. Library registers one template per item asset on first use, and most of the public
 * getters look their template up there. The assets must therefore be ready before the first
 * lookup, since those added later get no template.
 */
#include "content/Templates/ItemTemplates.h"

#include <deque>
#include <map>

#include "content/Interface/UiKit.h"
#include "content/Readers/ChestDesign.h"
#include "content/Readers/ItemAssets.h"
#include "content/Readers/TutorialDesign.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Merge/ChestClickCount.h"
#include "game/Merge/ItemTier.h"
#include "game/Merge/MergeRule.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/UI/AudioManager.h"

namespace content {

namespace {

using ItemType = MergeItemData::ItemType;

// The picture of the two-gun car once it holds its first gun. The gun dropped on the car lends
// its picture, so every gun carries it, as does the car itself for the other way round.
constexpr const char* kLoadedVan = "🚓";
const eng::Color kLabel{1, 1, 1, 1};
const eng::Color kSlotFrame{0.16f, 0.19f, 0.26f, 1};
const eng::Color kSlotInner{0.80f, 0.83f, 0.90f, 1};
const eng::Color kBadge{0.62f, 0.12f, 0.12f, 1};

eng::RectTransform* AddRect(eng::GameObject& g, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size) {
    auto* rt = g.AddComponent<eng::RectTransform>();
    rt->Place(anchor, pos, size);
    return rt;
}

// The text starts empty; the caller or a component fills it in.
eng::Text* AddLabel(eng::GameObject& parent, const char* name, eng::Vec2 anchor, eng::Vec2 pos, eng::Vec2 size,
                    float fontSize) {
    return kit::Label(name, &parent, anchor, pos, size, "", {fontSize, true, kLabel, 4});
}

// The picture of an item, hit by the pointer, with the board's item behaviour on it.
eng::Image* BuildItem(eng::GameObject& root, const MergeItemData& data) {
    AddRect(root, {0.5f, 0.5f}, {}, {ItemTemplates::kItem, ItemTemplates::kItem});
    auto* image = root.AddComponent<eng::Image>([&](eng::Image& i) { i.sprite = data.icon; });
    root.AddComponent<eng::CanvasGroup>();
    const bool carriesLoadedVan = data.type == ItemType::Weapon || MergeRule::IsTwoGunCar(&data);
    root.AddComponent<MergeableObject>([&](MergeableObject& m) {
        // Keeps the asset's address and not a copy, so the assets must outlive the items on the
        // board.
        m._itemData = &data;
        if (carriesLoadedVan) m.secondStateVan = kLoadedVan;
    });
    return image;
}

void BuildLevelledItem(eng::GameObject& root, const MergeItemData& data) {
    BuildItem(root, data);
    ItemTemplates::AddLevelBadge(root, data.level, 64);
}

// Pairs each entry's template with its chance. It looks the templates up in the library, so it can
// run only once the library is complete.
std::vector<SpawnableItem> ChestPool(const ChestDesign& design) {
    std::vector<SpawnableItem> pool;
    for (const ChestDesign::Entry& e : design.pool) pool.push_back({&ItemTemplates::For(e.type, e.level), e.chance});
    return pool;
}

// Takes the design as a parameter so that the board's chest and the tutorial's share one recipe.
// The design is needed only during the build, as the tutorial passes a local one.
void BuildChest(eng::GameObject& root, const MergeItemData& data, const ChestDesign& design) {
    eng::Image* icon = BuildItem(root, data);
    auto* chest = root.AddComponent<MergeSpawner>([&](MergeSpawner& s) {
        s._spawnPool = ChestPool(design);
        s._spawnPerClick = design.itemsPerTap;
        s._icon = icon;
        // Copies the list of pictures, since the design may be gone once the recipe returns.
        s._sprites.assign(design.pictures.begin(), design.pictures.end());
        s._maxClicks = design.taps;
    });
    // Every tap that opens the chest (and a chest poured into it) sounds.
    chest->OnClickUpdate.Add(chest, [] {
        // Without an AudioManager the chest still opens, just silently.
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayChestSound();
    });
    auto* badge = eng::GameObject::Create("TapBadge", &root);
    AddRect(*badge, {1, 1}, {-22, -22}, {76, 76});
    badge->AddComponent<eng::Image>([](eng::Image& i) {
        i.color = kBadge;
        // Half of 76, which rounds the square into a disc.
        i.cornerRadius = 38;
        // Lets a tap on the badge through to the chest below; otherwise that corner of the chest
        // would not react.
        i.raycastTarget = false;
    });
    eng::Text* taps = AddLabel(*badge, "Taps", {0.5f, 0.5f}, {}, {76, 76}, 44);
    // Joins the spawner, which knows the taps, to the label that shows them, so both must exist by
    // now.
    badge->AddComponent<ChestClickCount>([&](ChestClickCount& c) {
        c._mergeSpawner = chest;
        c._clickCount = taps;
    });
}

void BuildSlot(eng::GameObject& root) {
    AddRect(root, {0.5f, 0.5f}, {}, {ItemTemplates::kCell, ItemTemplates::kCell});
    root.AddComponent<eng::Image>([](eng::Image& i) {
        i.color = kSlotFrame;
        i.cornerRadius = 28;
    });
    auto* inner = eng::GameObject::Create("Background", &root);
    // 16 less than the cell, 174 against 190, which leaves 8 units of the frame visible on each
    // side.
    AddRect(*inner, {0.5f, 0.5f}, {}, {ItemTemplates::kCell - 16, ItemTemplates::kCell - 16});
    auto* background = inner->AddComponent<eng::Image>([](eng::Image& i) {
        i.color = kSlotInner;
        i.cornerRadius = 22;
        // The frame behind it takes the pointer for the whole cell.
        i.raycastTarget = false;
    });
    root.AddComponent<Slot>([&](Slot& s) {
        s.lockSprite = "🔒";
        s.defaultSprite = {};
        s.backgroundImage = background;
    });
}

void BuildRequirementIcon(eng::GameObject& root) {
    constexpr float size = ItemTemplates::kRequirementIcon;
    AddRect(root, {0.5f, 0.5f}, {}, {size, size});
    root.AddComponent<eng::Image>([](eng::Image& i) { i.raycastTarget = false; });
    // The recipe knows no item yet, so the badge begins at level 1 and the count below begins
    // empty.
    ItemTemplates::AddLevelBadge(root, 1, 40);
    kit::Label("Count", &root, {1, 1}, {10, 10}, {64, 46}, "", {38, true, ItemTemplates::kRequirementCount, 4});
}

// Owns the templates and finds them by asset. It is filled once in its constructor and only read
// afterwards.
struct Library {
    // A deque, because adding at its end leaves the existing elements where they are. The map and
    // the two pointers below hold addresses into it, which a growing vector would break.
    std::deque<eng::Template> templates;
    // Keyed by the asset's address, so a copy of an asset with equal values is not found.
    std::map<const MergeItemData*, const eng::Template*> byItem;
    const eng::Template* slot = nullptr;
    const eng::Template* tutorialChest = nullptr;

    Library() {
        for (const MergeItemData* data : ItemAssets::All()) {
            const bool chest = data->type == ItemType::Chest;
            // Captures the asset's pointer and the flag by value, as both are locals of the loop.
            // The asset itself must live as long as the template.
            templates.emplace_back(data->name, [data, chest](eng::GameObject& root) {
                if (chest)
                    BuildChest(root, *data, ChestDesign::Loaded());
                else
                    BuildLevelledItem(root, *data);
            });
            byItem[data] = &templates.back();
        }
        slot = &templates.emplace_back("Slot", [](eng::GameObject& root) { BuildSlot(root); });
        // The tutorial's chest looks like the board's and draws from its own pool.
        tutorialChest = &templates.emplace_back("Chest1", [](eng::GameObject& root) {
            // A copy, so that setting the pictures below leaves the loaded tutorial design as it
            // is.
            ChestDesign design = TutorialDesign::Loaded().chest.design;
            design.pictures = ChestDesign::Loaded().pictures;
            // Uses the same asset as the board's level 1 chest. That asset's place in the map
            // belongs to the board's chest, so this template is reached only through its own
            // pointer.
            BuildChest(root, ItemAssets::Get(ItemType::Chest, 1), design);
        });
    }
};

const Library& TheLibrary() {
    // Built on the first call. Chest recipes come back here through ChestPool, so none of them may
    // run while the constructor is still at work: entering a static's initialisation again from
    // within itself is undefined.
    static const Library library;
    return library;
}

} // namespace

void ItemTemplates::AddLevelBadge(eng::GameObject& root, int level, float size) {
    // Its number on a disc of the level's colour in the lower right corner, drawn over the picture.
    auto* badge = eng::GameObject::Create("LevelBadge", &root);
    AddRect(*badge, {1, 0}, {4, -4}, {size, size});
    badge->AddComponent<eng::Image>([&](eng::Image& i) {
        i.color = ItemTier::Of(level);
        i.cornerRadius = size / 2;
        i.raycastTarget = false;
    });
    // Has the same anchor, offset and size as the disc, so the number sits on it, and is created
    // after it. The font follows the badge: a size of 64 gives 43.52, and 40 gives 27.2.
    auto* number = AddLabel(root, "Level", {1, 0}, {4, -4}, {size, size}, size * 0.68f);
    number->text = std::to_string(level);
}

const eng::Template& ItemTemplates::For(const MergeItemData& data) {
    // at() throws std::out_of_range for data that is not one of the registered assets, so pass the
    // asset itself and not a copy.
    return *TheLibrary().byItem.at(&data);
}

const eng::Template& ItemTemplates::For(ItemType type, int level) {
    return For(ItemAssets::Get(type, level));
}

const eng::Template& ItemTemplates::Chest() {
    return For(ItemType::Chest, 1);
}

const eng::Template& ItemTemplates::TutorialChest() {
    return *TheLibrary().tutorialChest;
}

const eng::Template& ItemTemplates::RequirementIcon() {
    // Depends on no item asset, so it stands apart from the library and can be had without
    // building it.
    static const eng::Template t("RequirementIcon", BuildRequirementIcon);
    return t;
}

const eng::Template& ItemTemplates::Slot() {
    return *TheLibrary().slot;
}

} // namespace content
