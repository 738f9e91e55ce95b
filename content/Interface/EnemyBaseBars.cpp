/*
 * Prepares the row that shows the health of the enemy bases and the manager that works with it. No
 * bar is made here: the manager receives a bar template, the row to put bars in and the interface
 * root, which starts hidden.
 */
#include "content/Interface/EnemyBaseBars.h"

#include "content/Interface/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Enemies/EnemyBaseHpBar.h"
#include "game/Gameplay/Enemies/EnemyBaseManager.h"

namespace content {

namespace {
using eng::Vec2;

constexpr Vec2 kBarSize{250, 46};
constexpr eng::Color kBack{0.1f, 0.04f, 0.04f, 0.85f};
constexpr eng::Color kEnemyRed{0.9f, 0.18f, 0.14f, 1};

// One base's bar: a fortress picture and the red fill of its health.
const eng::Template& HpBar() {
    // Built on the first call and kept for the whole run, since the manager holds a pointer to it.
    static const eng::Template bar("EnemyBaseHpBar", [](eng::GameObject& root) {
        root.AddComponent<eng::RectTransform>()->Place(kit::kCentre, {}, kBarSize);
        kit::Panel("Back", &root, kit::kCentre, {}, kBarSize, kBack, 23)->raycastTarget = false;
        // The fill is 250 - 62 = 188 wide, which leaves room for the picture and the margins.
        eng::Image* fill = kit::Panel("Fill", &root, {0, 0.5f}, {52, 0}, {kBarSize.x - 62, 26}, kEnemyRed, 13);
        // A filled image is cut off along its width, so the health can shrink it without a change
        // of size.
        fill->type = eng::Image::Type::Filled;
        fill->fillMethod = eng::Image::FillMethod::Horizontal;
        fill->raycastTarget = false;
        kit::Picture("Icon", &root, {0, 0.5f}, {4, 0}, {44, 44}, "\xF0\x9F\x8F\xB0");
        root.AddComponent<EnemyBaseHpBar>([&](EnemyBaseHpBar& b) { b._fill = fill; });
    });
    return bar;
}
} // namespace

void AddEnemyBaseBars(eng::GameObject& battleCanvas) {
    eng::RectTransform* ui = eng::RectTransform::Create("GameUI", &battleCanvas);
    ui->Stretch();
    eng::GameObject* row =
        kit::Rect("EnemyHpBars", ui->gameObject(), {0.5f, 1}, {0, -112}, {1000, kBarSize.y})->gameObject();
    // The layout only places the bars and leaves their size alone. Three bars take 3 x 250 + 2 x
    // 24 = 798 of the row's 1000, while four would need 1072.
    row->AddComponent<eng::HorizontalLayoutGroup>([](eng::HorizontalLayoutGroup& h) {
        h.spacing = 24;
        h.childControlWidth = false;
        h.childControlHeight = false;
        h.childForceExpandWidth = false;
        h.childForceExpandHeight = false;
        h.childAlignment = eng::TextAnchor::MiddleCenter;
    });
    ui->gameObject()->SetActive(false);
    // The manager has an object of its own outside the hidden interface, so hiding that does not
    // switch the manager off.
    eng::GameObject::Create("EnemyBaseManager")->AddComponent<EnemyBaseManager>([&](EnemyBaseManager& m) {
        m._gameUI = ui->gameObject();
        m._enemyHPbarsRoot = row;
        m._enemyBaseHpBarTemplate = &HpBar();
    });
}

} // namespace content
