/*
 * Builds a small merge game for tests: slot, item and car templates made in code, a grid with a
 * drag root, a car base, and counters on the shared merge events. The constructor prepares all of
 * this, but the slots appear only when BuildBoard runs the first frame, so a test calls that
 * before it touches a slot. After that, Put places items directly, while the drag helpers turn
 * slot indices into screen points and go through pointer input.
 */
#include "tests/game/merge/MergeBoardFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Cars/PlayerBase.h"
#include "game/Merge/ChestClickCount.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"

namespace {
// The slot's root image takes the pointer; the background on top of it is no raycast target, so it
// does not get in the way of a press.
void BuildSlot(eng::GameObject& root) {
    root.AddComponent<eng::RectTransform>()->SetSizeDelta({200, 200});
    root.AddComponent<eng::Image>();
    auto* bg = eng::GameObject::Create("Background", &root);
    bg->AddComponent<eng::RectTransform>()->SetSizeDelta({180, 180});
    auto* image = bg->AddComponent<eng::Image>([](eng::Image& i) { i.raycastTarget = false; });
    root.AddComponent<Slot>([image](Slot& s) {
        s.lockSprite = "🔒";
        s.defaultSprite = "";
        s.backgroundImage = image;
    });
}

// The item keeps a pointer to data instead of a copy, so the data must outlive every item built
// from it.
void BuildItem(eng::GameObject& root, const MergeItemData& data) {
    root.AddComponent<eng::RectTransform>()->SetSizeDelta({180, 180});
    root.AddComponent<eng::Image>([&](eng::Image& i) { i.sprite = data.icon; });
    root.AddComponent<MergeableObject>([&](MergeableObject& m) {
        m._itemData = &data;
        m.secondStateVan = "🚓";
    });
    auto* level = eng::GameObject::Create("Level", &root);
    level->AddComponent<eng::RectTransform>()->SetSizeDelta({60, 60});
    level->AddComponent<eng::Text>([&](eng::Text& t) {
        t.text = std::to_string(data.level);
        t.raycastTarget = false;
    });
}
} // namespace

MergeBoardFixture::MergeBoardFixture() : slotTemplate_("Slot", BuildSlot) {
    struct Chain {
        ItemType type;
        int levels;
        const char* icon;
    };
    // Each chain starts with previous at null, so levels link only within one kind: Rubber 1 leads
    // to Rubber 2 and that to Rubber 3, but Rubber 3 does not lead on to Metal 1.
    for (Chain c :
         {Chain{ItemType::Rubber, 3, "🛞"}, Chain{ItemType::Metal, 2, "🔩"}, Chain{ItemType::Water, 1, "💧"},
          Chain{ItemType::Weapon, 4, "🔫"}, Chain{ItemType::Auto, 3, "🚙"}, Chain{ItemType::Chest, 1, "🧰"}}) {
        MergeItemData* previous = nullptr;
        for (int level = 1; level <= c.levels; ++level) {
            // A deque keeps references to its elements valid when it grows at the end. The
            // next-level links and the build functions hold such addresses, which a growing vector
            // could leave dangling.
            MergeItemData& d = data_.emplace_back();
            d.type = c.type;
            d.level = level;
            d.spawnIndex = level - 1;
            d.icon = std::string(c.icon) + std::to_string(level);
            // Kind plus level, such as level 2 after the kind's name, makes the name unique;
            // ItemTemplate finds the template by it.
            d.name = std::string(MergeItemData::TypeName(c.type)) + std::to_string(level);
            if (previous) previous->nextLevelData = &d;
            previous = &d;
            templates_.emplace_back(d.name, [&d](eng::GameObject& root) { BuildItem(root, d); });
        }
    }
    for (const char* name : {"Jeep", "Truck", "Van"}) carTemplates_.emplace_back(name, eng::Template::Build{});

    auto* slotRoot = Rect("SlotRoot", {0, -200}, {880, 880});
    // Four cells of 200 with three gaps of 20 take 860 of the 880 units, so a row of four fits.
    slotRoot->gameObject()->AddComponent<eng::GridLayoutGroup>([](eng::GridLayoutGroup& g) {
        g.cellSize = {200, 200};
        g.spacing = {20, 20};
        g.constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = 4;
    });
    dragRoot = eng::RectTransform::Create("DragRoot", canvas().gameObject());
    dragRoot->Stretch();
    grid = eng::GameObject::Create("GridManager")->AddComponent<GridManager>([&](GridManager& g) {
        g._slotRoot = slotRoot;
        g._slotTemplate = &slotTemplate_;
        g._dragRoot = dragRoot;
    });
    auto* baseObject = eng::GameObject::Create("PlayerBase");
    baseObject->transform().SetPosition({10, 0, 5});
    base = baseObject->AddComponent<PlayerBase>([&](PlayerBase& b) {
        // The order Jeep, Truck, Van gives the indices 0 to 2, and the addresses stay valid
        // because the templates live in a deque.
        for (auto& t : carTemplates_) b._tempCarToSpawn.push_back(&t);
    });
    eng::GameObject::Create("CarManager")->AddComponent<CarManager>([&](CarManager& m) { m._playerBase = base; });

    // These counters run from the start and also take in events raised during a test's setup, so a
    // test sets one to zero just before the step it measures.
    MergeableObject::IsSetted.Add(this, [this] { ++isSetted; });
    MergeableObject::OnMergeSuccess.Add(this, [this] { ++mergeSuccess; });
    MergeableObject::OnMergeableObjectChanged.Add(this, [this](MergeableObject* m) {
        ++objectChanged;
        changedKinds.push_back(m->ItemData()->type);
    });
}

MergeBoardFixture::~MergeBoardFixture() = default;

// The locked count has to be set before the frame that builds the grid, or the slots would be made
// with the old value.
void MergeBoardFixture::BuildBoard(int lockedSlots) {
    grid->lockedSlotCount = lockedSlots;
    Frames(1);
}

const MergeItemData& MergeBoardFixture::Data(ItemType type, int level) {
    for (auto& d : data_)
        if (d.type == type && d.level == level) return d;
    // An unknown kind or level fails the test but still returns a valid reference, so the run goes
    // on to report instead of crashing.
    ADD_FAILURE() << "no test item " << MergeItemData::TypeName(type) << level;
    return data_.front();
}

const eng::Template& MergeBoardFixture::ItemTemplate(ItemType type, int level) {
    const MergeItemData& d = Data(type, level);
    for (auto& t : templates_)
        if (t.name() == d.name) return t;
    return templates_.front();
}

// Every call adds a new template, and references from earlier calls stay valid. Chances are
// matched by position and those past the third are ignored: {0, 1} gives Rubber 1 a chance of 0
// and Metal 1 a chance of 1. The new name "Chest" carries no level digit, so ItemTemplate never
// picks this template by mistake.
const eng::Template& MergeBoardFixture::ChestTemplate(int taps, int perTap, std::vector<int> chances) {
    const eng::Template* kinds[] = {&ItemTemplate(ItemType::Rubber, 1), &ItemTemplate(ItemType::Metal, 1),
                                    &ItemTemplate(ItemType::Water, 1)};
    std::vector<SpawnableItem> pool;
    for (size_t i = 0; i < chances.size() && i < 3; ++i) pool.push_back({kinds[i], chances[i]});
    const MergeItemData& data = Data(ItemType::Chest, 1);
    // The build runs later, at Instantiate, so the numbers and the pool are captured by value;
    // only the item data, which lives in data_, is held by reference.
    return templates_.emplace_back("Chest", [&data, taps, perTap, pool](eng::GameObject& root) {
        // The item parts come first because the spawner's setup below fetches the root's Image for
        // its icon.
        BuildItem(root, data);
        auto* chest = root.AddComponent<MergeSpawner>([&](MergeSpawner& s) {
            s._spawnPool = pool;
            s._spawnPerClick = perTap;
            s._icon = root.GetComponent<eng::Image>();
            s._sprites = {"full", "half", "last"};
            s._maxClicks = taps;
        });
        auto* label = eng::GameObject::Create("Taps", &root);
        label->AddComponent<eng::RectTransform>();
        auto* text = label->AddComponent<eng::Text>([](eng::Text& t) { t.raycastTarget = false; });
        label->AddComponent<ChestClickCount>([&](ChestClickCount& c) {
            c._mergeSpawner = chest;
            c._clickCount = text;
        });
    });
}

MergeableObject* MergeBoardFixture::Put(ItemType type, int level, int slot) {
    return Put(ItemTemplate(type, level), slot);
}

// Parenting to the slot and SetSlot together make the link, and the zero local position centers
// the copy. The slot is not checked for an item, so the caller picks a free one.
MergeableObject* MergeBoardFixture::Put(const eng::Template& item, int slot) {
    Slot& s = SlotAt(slot);
    eng::GameObject* copy = item.Instantiate(s.gameObject());
    auto* m = copy->GetComponent<MergeableObject>();
    m->SetSlot(&s);
    copy->transform().SetLocalPosition({});
    return m;
}

// Water has a single level in the test chains, so the fillers have no next item to turn into.
void MergeBoardFixture::FillFreeSlots() {
    for (int i = 0; i < static_cast<int>(grid->Slots().size()); ++i)
        if (SlotAt(i).IsFree()) Put(ItemType::Water, 1, i);
}

// An index past the built slots throws from at(), which also catches a call made before
// BuildBoard.
Slot& MergeBoardFixture::SlotAt(int index) {
    return *grid->Slots().at(index);
}

MergeableObject* MergeBoardFixture::ItemAt(int index) {
    return SlotAt(index).CurrentObject();
}

eng::Vec2 MergeBoardFixture::Center(int slot) {
    return SlotAt(slot).rectTransform()->ScreenRect().center();
}

void MergeBoardFixture::Drag(int from, int to) {
    DragTo(from, Center(to));
}

void MergeBoardFixture::DragTo(int from, eng::Vec2 to) {
    DragAcross(Center(from), to);
}

// Objects already marked for destruction can still be in the engine's list, so they are left out
// of the count.
int MergeBoardFixture::CountNamed(const std::string& name) {
    int n = 0;
    for (auto& o : engine().objects())
        if (o->name() == name && !o->IsDestroyPending()) ++n;
    return n;
}
