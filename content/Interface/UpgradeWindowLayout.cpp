/*
 * Builds the base upgrade window and returns its root. The power pill comes first, because the
 * counter placed on its number is handed to the rows that follow. Each row looks up its curve by
 * key, lays out picture, texts, level markers and price looks, and finally adds an UpgradeButton
 * that receives pointers to those parts. The value labels are created with empty text, and no
 * price is worked out here: the curve's costs go to the button as they are.
 */
#include "content/Interface/UpgradeWindowLayout.h"

#include <string>
#include <vector>

#include "content/Interface/MenuWindowFrame.h"
#include "content/Interface/UiKit.h"
#include "content/Readers/MenuDesign.h"
#include "content/Readers/UpgradeTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/UI/UpgradeStage.h"
#include "game/Upgrades/UpgradeButton.h"
#include "game/Upgrades/UpgradeCurve.h"
#include "game/Upgrades/UpgradePowerCounter.h"

namespace content {

namespace {
using namespace content::menu;
constexpr const char* kStar = "\xE2\xAD\x90";

// The key has to match an entry FindUpgrade knows, or the row is left out with an error in the
// log. The title is shown on the card and also ends the card's object name.
struct UpgradeLook {
    const char* key;
    const char* title;
    const char* hint;
    const char* icon;
};

// The upgrades the battle applies, in the order the window lists them.
const UpgradeLook kUpgrades[] = {
    {kWarehouseUpgradeParam, "WAREHOUSE", "open board slots", "\xF0\x9F\x8F\xAD"},
    {kBaseHealthUpgradeParam, "BASE HEALTH", "\xC3\x97 base health", "\xF0\x9F\x9B\xA1"},
    {kTurretDamageUpgradeParam, "TURRET DAMAGE", "\xC3\x97 bullet damage", "\xF0\x9F\x8E\xAF"},
};

// The corner radius of 14 is half the height of 28, which gives round ends. Raycasts are off, so a
// marker does not take pointer hits.
eng::GameObject* Look(const std::string& name, eng::GameObject* parent, eng::Color color) {
    auto* look = kit::Panel(name, parent, kit::kCentre, {}, {56, 28}, color, 14);
    look->raycastTarget = false;
    return look->gameObject();
}

// A marker per level under the values: grey ahead, gold for the next to buy, green once bought.
std::vector<eng::Ref<UpgradeStage>> Stages(eng::GameObject* row, int count) {
    std::vector<eng::Ref<UpgradeStage>> stages;
    auto* strip = kit::Rect("Stages", row, kit::kCentre, {-30, -120}, {440, 40});
    // Markers sit 70 apart until the strip gets too narrow: 5 levels would allow 88 and are held
    // to 70, while 10 levels get 44. The lower bound of 1 keeps a count of zero from dividing by
    // zero; the loop then makes no marker and the list comes back empty.
    const float pitch = std::min(70.0f, 440.0f / static_cast<float>(std::max(count, 1)));
    for (int i = 0; i < count; ++i) {
        auto* marker = kit::Rect("Stage" + std::to_string(i + 1), strip->gameObject(), {0, 0.5f},
                                 {pitch * static_cast<float>(i), 0}, {pitch - 12, 28});
        eng::GameObject* m = marker->gameObject();
        // The three looks lie on the same spot, one for each state, and the stage component holds
        // them. The initialiser captures m by reference, so it has to run within this pass of the
        // loop.
        stages.emplace_back(m->AddComponent<UpgradeStage>([&](UpgradeStage& s) {
            s._default = Look("Default", m, {0.45f, 0.38f, 0.3f, 0.5f});
            s._active = Look("Active", m, kMenuGold);
            s._bought = Look("Bought", m, kGreen);
        }));
    }
    return stages;
}

// The card is placed at height y in the window. When the curve is missing the function returns
// before making any object, so the row's place stays empty and the other rows do not move.
void MakeRow(eng::GameObject* window, const UpgradeLook& look, float y, UpgradePowerCounter* power) {
    const UpgradeCurve* curve = FindUpgrade(look.key);
    if (!curve) {
        eng::Log::Error(std::string("No upgrade data for \"") + look.key + "\"");
        return;
    }
    eng::GameObject* row = Card(std::string("Upgrade") + look.title, window, y, 360);
    kit::Panel("IconBack", row, kit::kCentre, {-370, 0}, {210, 210}, kNavy, 105);
    kit::Picture("Icon", row, kit::kCentre, {-370, 0}, {150, 150}, look.icon);
    kit::Label("Name", row, kit::kCentre, {-30, 115}, {460, 80}, look.title,
               {44, true, kInk, 0, eng::TextAnchor::MiddleLeft});
    kit::Label("Hint", row, kit::kCentre, {-30, 55}, {460, 50}, look.hint,
               {34, false, kInk, 0, eng::TextAnchor::MiddleLeft});

    // The block is filled from left to right: current value 0 to 180, arrow 180 to 250, next value
    // 250 to 440. Its own rect lets the button component handle the three together.
    auto* block = kit::Rect("Values", row, kit::kCentre, {-30, -30}, {440, 90});
    const kit::LabelStyle value{64, true, kInk, 0, eng::TextAnchor::MiddleLeft};
    // Each value is wide enough for a two-decimal factor ("1.25") on one line.
    eng::Text* current = kit::Label("Current", block->gameObject(), {0, 0.5f}, {0, 0}, {180, 90}, "", value);
    kit::Label("Arrow", block->gameObject(), {0, 0.5f}, {180, 0}, {70, 90}, "\xE2\x96\xB6", {48, false, kBrown, 0});
    eng::Text* next = kit::Label("Next", block->gameObject(), {0, 0.5f}, {250, 0}, {190, 90}, "",
                                 {64, true, {0.13f, 0.5f, 0.16f}, 0, eng::TextAnchor::MiddleLeft});
    // Same place and size as the block above, but parented to the row, so it can show while the
    // block is hidden.
    eng::Text* max = kit::Label("MaxValue", row, kit::kCentre, {-30, -30}, {440, 90}, "", value);
    std::vector<eng::Ref<UpgradeStage>> stages = Stages(row, curve->Levels());

    // The panel itself is clear; what the player sees is one of the looks stacked inside it:
    // active price, inactive price or the MAX plate.
    auto* buy = kit::Panel("BuyButton", row, kit::kCentre, {330, 0}, {250, 140}, eng::Color::Clear(), 36);
    eng::GameObject* area = buy->gameObject();
    PriceLook active = PriceTag("BuyActive", area, kGreen, kStar);
    PriceLook inactive = PriceTag("BuyInactive", area, kGrey, kStar);
    auto* maxLook = kit::Panel("Max", area, kit::kCentre, {}, {250, 140}, kMenuGold, 36);
    maxLook->raycastTarget = false;
    kit::Label("Caption", maxLook->gameObject(), kit::kCentre, {}, {240, 130}, "MAX", {60, true, kInk, 0});
    area->AddComponent<eng::Button>();
    // Added last, since it takes pointers to parts made above.
    area->AddComponent<UpgradeButton>([&](UpgradeButton& u) {
        u._parameterName = curve->key;
        u._startValue = curve->startValue;
        u._step = curve->step;
        u._powerCounter = power;
        u._upgradeCosts = curve->costs;
        u._priceText = active.price;
        u._priceInactiveText = inactive.price;
        u._maxButton = maxLook->gameObject();
        u._buyButton = active.root;
        u._buyInactiveButton = inactive.root;
        u._currentValue = current;
        u._nextValue = next;
        u._maxValue = max;
        u._currentNextValueBlock = block->gameObject();
        u._stages = stages;
    });
}
} // namespace

eng::GameObject* BuildUpgradeWindow(eng::GameObject* canvas) {
    eng::GameObject* window = MenuWindowFrame("BaseWindow", MenuWindowType::Base, canvas, "BASE UPGRADES");
    const MenuDesign& design = MenuDesign::Get();
    // Icon, caption and number share the 520 width without overlapping: -225 to -155, -150 to 50
    // and 70 to 250. The caption is aligned right and the number left, so they keep together as
    // the number grows.
    auto* pill = kit::Panel("PowerPill", window, kit::kCentre, {0, 645}, {520, 96}, kNavy, 48);
    kit::Picture("PowerIcon", pill->gameObject(), kit::kCentre, {-190, 0}, {70, 70}, "\xE2\x9A\xA1");
    kit::Label("PowerCaption", pill->gameObject(), kit::kCentre, {-50, 0}, {200, 90}, "POWER",
               {46, true, eng::Color::White(), 0, eng::TextAnchor::MiddleRight});
    eng::Text* powerText = kit::Label("PowerText", pill->gameObject(), kit::kCentre, {160, 0}, {180, 90}, "",
                                      {56, true, kMenuGold, 3, eng::TextAnchor::MiddleLeft});
    auto* power = powerText->gameObject()->AddComponent<UpgradePowerCounter>([&](UpgradePowerCounter& p) {
        p._parametrName = design.powerKey;
        p._powerText = powerText;
        p._startPower = design.powerStart;
        p._powerStep = design.powerStep;
    });
    // Cards are 360 high and 400 apart, which leaves gaps of 40: the rows stand at 380, -20 and
    // -420.
    float y = 380;
    for (const UpgradeLook& look : kUpgrades) {
        MakeRow(window, look, y, power);
        y -= 400;
    }
    return window;
}

} // namespace content
