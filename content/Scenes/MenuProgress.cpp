/*
 * Connects the menu layout to the level selection. A GameStartManager gets the list of worlds and
 * the picture and labels it shows them on, START is bound to its LoadGameScene, and two balance
 * readouts are added to the canvas. The parts fail separately: without a start control an error is
 * logged and the balances are still made, and without a canvas only the balances are missing.
 */
#include "content/Scenes/MenuProgress.h"

#include "content/Interface/MenuLayout.h"
#include "content/Interface/UiKit.h"
#include "content/Templates/LevelTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/GameStartManager.h"

namespace content {

namespace {
// A balance in the menu's top corner: its picture and the number the keeper fills in.
void Balance(eng::GameObject* canvas, const char* labelName, const char* emoji, float x) {
    // The icon's name comes from the label's, as in "MoneyTextIcon". The label begins 96 further
    // right: 80 for the picture and a gap of 16.
    kit::Picture(std::string(labelName) + "Icon", canvas, {0, 1}, {x, -24}, {80, 80}, emoji);
    kit::Label(labelName, canvas, {0, 1}, {x + 96, -24}, {260, 80}, "",
               {52, false, kGold, 3, eng::TextAnchor::MiddleLeft});
}
} // namespace

void AddMenuProgress(const MenuLayout& layout) {
    auto* start = eng::GameObject::Create("GameStartManager")->AddComponent<GameStartManager>([&](GameStartManager& g) {
        // Use this same list rather than copies of the worlds, because the battle scene finds the
        // played world by comparing addresses with Worlds().
        g.worlds = Worlds();
        g._worldImage = layout.worldImage;
        g._worldText = layout.worldText;
        g._levelText = layout.levelText;
    });
    if (layout.startButton)
        layout.startButton->onClick.AddListener(start, &GameStartManager::LoadGameScene);
    else
        eng::Log::Error("Menu layout has no start control");
    if (eng::Canvas* canvas = layout.canvas.Get()) {
        Balance(canvas->gameObject(), "MoneyText", kit::kMoneyPicture, 90);
        Balance(canvas->gameObject(), "UpgradePointsText", kit::kUpgradePointPicture, 560);
    }
}

} // namespace content
