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
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Merge/GridManager.h"

namespace content {

namespace {

using ItemType = MergeItemData::ItemType;

constexpr float kSpacing = 20;
constexpr float kPadding = 30;
constexpr float kBoardSize =
    BoardScene::kColumns * ItemTemplates::kCell + (BoardScene::kColumns - 1) * kSpacing + 2 * kPadding;
static_assert(BoardScene::kColumns == BoardScene::kRows, "the board is square");

eng::RectTransform* BuildCanvas() {
    return kit::Canvas("MergeCanvas")->GetComponent<eng::RectTransform>();
}

eng::RectTransform* BuildBoard(eng::GameObject& canvas) {
    auto* board = eng::RectTransform::Create("Board", &canvas);
    board->Place({0.5f, 0}, {0, 90}, {kBoardSize, kBoardSize});
    board->gameObject()->AddComponent<eng::Image>([](eng::Image& i) {
        i.color = {0.09f, 0.11f, 0.16f, 0.96f};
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

std::vector<const eng::Template*> TemplatesOf(ItemType type) {
    std::vector<const eng::Template*> out;
    for (int level = 1; level <= ItemAssets::LevelsOf(type); ++level) out.push_back(&ItemTemplates::For(type, level));
    return out;
}

} // namespace

BoardScene::Parts BoardScene::Build() {
    eng::RectTransform* canvas = BuildCanvas();
    eng::RectTransform* slotRoot = BuildBoard(*canvas->gameObject());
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

} // namespace content
