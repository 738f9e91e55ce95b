#include "content/Interface/MenuLayout.h"

#include <string>

#include "content/Interface/Palette.h"
#include "content/Interface/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GradientImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
using eng::Color;
using eng::Vec2;

// The menu's colours: a dusk sky over dunes, warm sand for the world's frame, the start control
// in green.
constexpr Color kSky{0.13f, 0.29f, 0.47f};
constexpr Color kSkyLow{0.18f, 0.38f, 0.58f};
constexpr Color kDuneFar{0.80f, 0.55f, 0.32f};
constexpr Color kDuneNear{0.90f, 0.66f, 0.40f};
constexpr Color kPill = WithAlpha(kNavy, 0.65f);
constexpr Color kStartRim{0.12f, 0.42f, 0.15f};

} // namespace

MenuLayout BuildMenuLayout() {
    MenuLayout menu;
    auto* root = kit::Canvas("MenuCanvas");
    menu.canvas = root->GetComponent<eng::Canvas>();

    // Sky, lighter towards the horizon, and two dunes rising from the bottom of the screen.
    auto* sky = eng::RectTransform::Create("Background", root);
    sky->Stretch();
    auto* gradient = sky->gameObject()->AddComponent<eng::GradientImage>();
    gradient->startColor = kSkyLow;
    gradient->endColor = kSky;
    auto* dunes = eng::RectTransform::Create("Dunes", root);
    dunes->Stretch();
    dunes->gameObject()->AddComponent<eng::Image>()->color = Color::Clear();
    kit::Panel("DuneFar", dunes->gameObject(), kit::kCentre, {-420, -1180}, {1500, 1500}, kDuneFar, 750)
        ->raycastTarget = false;
    kit::Panel("DuneNear", dunes->gameObject(), kit::kCentre, {480, -1300}, {1700, 1500}, kDuneNear, 750)
        ->raycastTarget = false;
    auto* convoy = kit::Rect("Convoy", dunes->gameObject(), kit::kCentre, {-400, -400}, {270, 90});
    const char* vehicles[] = {"🚚", "🚙", "🚗"};
    for (int i = 0; i < 3; ++i) {
        auto* v = kit::Panel(std::string("ConvoyCar") + std::to_string(i), convoy->gameObject(), kit::kCentre,
                             {-90.0f + 90 * i, 0}, {86, 86}, Color::White(), 0);
        v->sprite = vehicles[i];
        v->raycastTarget = false;
    }

    // The fight window: what the menu shows first, above the tab bar.
    auto* fightRect = eng::RectTransform::Create("FightWindow", root);
    fightRect->Stretch();
    eng::GameObject* fight = fightRect->gameObject();
    menu.fightWindow = fight;

    auto* title =
        kit::Label("Title", fight, kit::kCentre, {0, 780}, {1000, 140}, "MERGE CONVOY", {96, true, kMenuGold});
    title->outlineWidth = 6;
    kit::Label("Tagline", fight, kit::kCentre, {0, 680}, {1000, 70}, "Merge, build, drive!",
               {44, false, Color{1, 1, 1, 0.85f}});

    // The world: its picture in a rounded frame, its name on a ribbon below.
    kit::Panel("WorldFrameRim", fight, kit::kCentre, {0, 180}, {740, 740}, kBrown, 90);
    auto* frame = kit::Panel("WorldFrame", fight, kit::kCentre, {0, 180}, {700, 700}, kSand, 72);
    menu.worldImage =
        kit::Panel("WorldImage", frame->gameObject(), kit::kCentre, {0, 0}, {520, 520}, Color::White(), 0);
    menu.worldImage->sprite = "🏜";

    auto* ribbon = kit::Panel("WorldRibbon", fight, kit::kCentre, {0, -250}, {820, 150}, kBrown, 40);
    menu.worldText =
        kit::Label("WorldText", ribbon->gameObject(), kit::kCentre, {0, 0}, {780, 130}, "World 1", {72, true});
    menu.worldText->outlineWidth = 4;

    auto* pill = kit::Panel("LevelPill", fight, kit::kCentre, {0, -410}, {460, 110}, kPill, 55);
    menu.levelText =
        kit::Label("LevelText", pill->gameObject(), kit::kCentre, {0, 0}, {440, 100}, "AREA 1/1", {56, true});

    // The start control, with a darker rim under it so it reads as a button.
    kit::Panel("StartButtonRim", fight, kit::kCentre, {0, -638}, {600, 200}, kStartRim, 60);
    auto* start = kit::Panel("StartButton", fight, kit::kCentre, {0, -625}, {600, 190}, kGreen, 56);
    menu.startButton = start->gameObject()->AddComponent<eng::Button>();
    auto* startLabel =
        kit::Label("StartLabel", start->gameObject(), kit::kCentre, {0, 0}, {560, 170}, "START", {96, true});
    startLabel->outlineWidth = 5;
    startLabel->outlineColor = Color{kStartRim.r, kStartRim.g, kStartRim.b, 0.9f};
    return menu;
}

} // namespace content
