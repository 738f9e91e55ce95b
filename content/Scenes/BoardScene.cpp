#include "content/Scenes/BoardScene.h"

#include "content/Interface/UiKit.h"
#include "content/Readers/ItemAssets.h"
#include "content/Templates/ItemTemplates.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Merge/GridManager.h"

namespace content {

namespace {

using ItemType = MergeItemData::ItemType;

constexpr float kSpacing = 18;
constexpr float kPadding = 24;
constexpr float kBoardSize =
    BoardScene::kColumns * ItemTemplates::kCell + (BoardScene::kColumns - 1) * kSpacing + 2 * kPadding;
static_assert(BoardScene::kColumns == BoardScene::kRows, "the board is square");
// The board sits at the left of the screen's foot; the waiting column fills the rest of the width.
constexpr float kMargin = 16;
constexpr float kBottom = 40;
constexpr float kColumnWidth = 1080 - kBoardSize - 3 * kMargin;
static_assert(kColumnWidth >= 150, "the waiting column holds an item");
const eng::Color kBoardColour{0.09f, 0.11f, 0.16f, 0.96f};

eng::RectTransform* BuildCanvas() {
    return kit::Canvas("MergeCanvas")->GetComponent<eng::RectTransform>();
}

eng::RectTransform* BuildBoard(eng::GameObject& canvas) {
    // One dark foot under the board and its column: a contract button slid down out of play stays
    // hidden behind it, the gap between the two included.
    kit::Panel("BoardFoot", &canvas, {0.5f, 0}, {0, kBottom}, {1080 - 2 * kMargin, kBoardSize},
               {0.05f, 0.06f, 0.1f, 0.96f}, 40);
    auto* board = eng::RectTransform::Create("Board", &canvas);
    board->Place({0, 0}, {kMargin, kBottom}, {kBoardSize, kBoardSize});
    board->gameObject()->AddComponent<eng::Image>([](eng::Image& i) {
        i.color = kBoardColour;
        i.cornerRadius = 40;
    });
    auto* slotRoot = eng::RectTransform::Create("SlotRoot", board->gameObject());
    slotRoot->Stretch(kPadding, kPadding, kPadding, kPadding);
    slotRoot->gameObject()->AddComponent<eng::GridLayoutGroup>([](eng::GridLayoutGroup& g) {
        g.cellSize = {ItemTemplates::kCell, ItemTemplates::kCell};
        g.spacing = {kSpacing, kSpacing};
        g.constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
        g.constraintCount = BoardScene::kColumns;
        g.childAlignment = eng::TextAnchor::MiddleCenter;
    });
    return slotRoot;
}

struct Waiting {
    eng::RectTransform* place;
    eng::Text* count;
};

// The column beside the board: items that find no free slot gather at its top, a stack with its
// count, until a slot frees.
Waiting BuildWaitingColumn(eng::GameObject& canvas) {
    eng::GameObject* column =
        kit::Panel("WaitingColumn", &canvas, {1, 0}, {-kMargin, kBottom}, {kColumnWidth, kBoardSize}, kBoardColour, 40)
            ->gameObject();
    kit::Label("Caption", column, {0.5f, 1}, {0, -14}, {kColumnWidth - 10, 50}, "WAITING",
               {30, true, {0.7f, 0.75f, 0.85f, 1}, 0});
    const float well = kColumnWidth - 20;
    kit::Panel("Well", column, {0.5f, 1}, {0, -70}, {well, well}, {0.16f, 0.19f, 0.26f, 1}, 24)->raycastTarget = false;
    // Pivoted on its middle, where the stack's items are put.
    eng::RectTransform* place = kit::Rect("WaitingStack", column, {0.5f, 1}, {0, -70}, {well, well});
    place->SetPivot({0.5f, 0.5f});
    place->SetAnchoredPosition({0, -70 - well / 2});
    eng::Text* count = kit::Label("WaitingCount", column, {0.5f, 1}, {0, -80 - well}, {kColumnWidth - 10, 70}, "",
                                  {56, true, eng::Color::White(), 4});
    return {place, count};
}

std::vector<const eng::Template*> TemplatesOf(ItemType type) {
    std::vector<const eng::Template*> out;
    for (int level = 1; level <= ItemAssets::LevelsOf(type); ++level) out.push_back(&ItemTemplates::For(type, level));
    return out;
}

} // namespace

BoardScene::Parts BoardScene::Build() {
    eng::RectTransform* canvas = BuildCanvas();
    eng::RectTransform* slotRoot = BuildBoard(*canvas->gameObject());
    Waiting waiting = BuildWaitingColumn(*canvas->gameObject());
    // Made after the board so that a dragged or flying item is drawn over the slots.
    auto* dragRoot = eng::RectTransform::Create("DragRoot", canvas->gameObject());
    dragRoot->Stretch();

    eng::GameObject::Create("GridManager")->AddComponent<GridManager>([&](GridManager& g) {
        g._slotRoot = slotRoot;
        g._slotTemplate = &ItemTemplates::Slot();
        g._dragRoot = dragRoot;
        g._columns = kColumns;
        g._rows = kRows;
    });
    eng::GameObject::Create("ResourceSpawner")->AddComponent<ResourceSpawner>([&](ResourceSpawner& r) {
        r.chests = &ItemTemplates::Chest();
        r.food = &ItemTemplates::For(ItemType::Food, 1);
        r.carTemplates = TemplatesOf(ItemType::Auto);
        r.weaponTemplates = TemplatesOf(ItemType::Weapon);
        r.spawnParent = dragRoot;
        r.waitingPlace = waiting.place;
        r.waitingCount = waiting.count;
        // Drops fly from where they happened on the battlefield, as the battle camera shows it.
        r.worldToScreen = [](eng::Vec3 world) {
            eng::Camera* cam = eng::Camera::main();
            if (!cam) return eng::Vec2{world.x, world.y};
            eng::Vec3 p = cam->WorldToScreenPoint(world);
            return eng::Vec2{p.x, p.y};
        };
    });
    // Hidden while the route is drawn; the merge phase shows it.
    canvas->gameObject()->SetActive(false);
    return {canvas->gameObject(), dragRoot};
}

float BoardScene::Top() {
    return kBottom + kBoardSize;
}

} // namespace content
