/*
 * Builds the menu's canvas with its background, title, world picture, level pill and start
 * control. The three small helpers create named, centred boxes and put an image or a text on them.
 * Rims are created before the panels they edge, so that they lie underneath. The returned
 * MenuLayout carries the parts that others need: canvas, world picture, both texts and the start
 * button. AddMenuProgress finds some of the same parts by object name, so a renamed one would no
 * longer be found.
 */
#include "content/MenuLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
using eng::Color;
using eng::Vec2;

// The menu's colours: a dusk sky, warm sand for the world's frame, the start control in green.
constexpr Color kSky{0.13f, 0.29f, 0.47f};
constexpr Color kSkyLow{0.20f, 0.42f, 0.62f};
constexpr Color kFrame{0.96f, 0.86f, 0.62f};
constexpr Color kFrameRim{0.55f, 0.36f, 0.16f};
constexpr Color kPill{0.05f, 0.12f, 0.22f, 0.65f};
constexpr Color kStart{0.27f, 0.74f, 0.31f};
constexpr Color kStartRim{0.12f, 0.42f, 0.15f};
constexpr Color kGold{1.0f, 0.84f, 0.30f};

// Positions are offsets from the parent's centre, with y pointing up: the title sits at 780 and
// the start button at -625.
eng::RectTransform* Box(const std::string& name, eng::GameObject* parent, Vec2 pos, Vec2 size) {
    auto* rt = eng::RectTransform::Create(name, parent);
    rt->Place({0.5f, 0.5f}, pos, size);
    return rt;
}

eng::Image* Panel(const std::string& name, eng::GameObject* parent, Vec2 pos, Vec2 size, Color color,
                  float radius) {
    auto* image = Box(name, parent, pos, size)->gameObject()->AddComponent<eng::Image>();
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

eng::Text* Label(const std::string& name, eng::GameObject* parent, Vec2 pos, Vec2 size, const std::string& text,
                 float fontSize, bool bold, Color color = Color::White()) {
    auto* label = Box(name, parent, pos, size)->gameObject()->AddComponent<eng::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->fontStyle = bold ? eng::Text::FontStyle::Bold : eng::Text::FontStyle::Normal;
    label->color = color;
    // Texts lie on top of panels, so they must not take the pointer hit meant for the button below
    // them.
    label->raycastTarget = false;
    return label;
}
} // namespace

MenuLayout BuildMenuLayout() {
    MenuLayout menu;
    auto* root = eng::GameObject::Create("MenuCanvas");
    root->AddComponent<eng::CanvasScaler>();
    menu.canvas = root->AddComponent<eng::Canvas>();

    // Sky with a lighter band near the horizon behind the world.
    auto* sky = eng::RectTransform::Create("Background", root);
    sky->Stretch();
    sky->gameObject()->AddComponent<eng::Image>()->color = kSky;
    auto* band = eng::RectTransform::Create("Horizon", root);
    band->Stretch(0, 560, 0, 700);
    band->gameObject()->AddComponent<eng::Image>()->color = kSkyLow;

    auto* title = Label("Title", root, {0, 780}, {1000, 140}, "MERGE CONVOY", 96, true, kGold);
    title->outlineWidth = 6;
    Label("Tagline", root, {0, 680}, {1000, 70}, "Merge, build, drive!", 44, false, Color{1, 1, 1, 0.85f});

    // The world: its picture in a rounded frame, its name on a ribbon below.
    Panel("WorldFrameRim", root, {0, 180}, {740, 740}, kFrameRim, 90);
    // The frame is 700 wide inside a rim of 740 with the same centre, which leaves an even border
    // of 20.
    auto* frame = Panel("WorldFrame", root, {0, 180}, {700, 700}, kFrame, 72);
    menu.worldImage = Panel("WorldImage", frame->gameObject(), {0, 0}, {520, 520}, Color::White(), 0);
    menu.worldImage->sprite = "🏜️";

    // The ribbon's top edge at -175 reaches 15 over the rim's lower edge at -190, so the two look
    // joined.
    auto* ribbon = Panel("WorldRibbon", root, {0, -250}, {820, 150}, kFrameRim, 40);
    // This text and the level text below are starting values; GameStartManager is given both
    // labels.
    menu.worldText = Label("WorldText", ribbon->gameObject(), {0, 0}, {780, 130}, "World 1", 72, true);
    menu.worldText->outlineWidth = 4;

    // A radius of 55 is half the height, so the ends are fully round.
    auto* pill = Panel("LevelPill", root, {0, -410}, {460, 110}, kPill, 55);
    menu.levelText = Label("LevelText", pill->gameObject(), {0, 0}, {440, 100}, "AREA 1/1", 56, true);

    // The start control, with a darker rim under it so it reads as a button.
    Panel("StartButtonRim", root, {0, -638}, {600, 200}, kStartRim, 60);
    // The button covers -720 to -530 and its rim -738 to -538, both 600 wide, so just 18 of the
    // rim shows, along the bottom.
    auto* start = Panel("StartButton", root, {0, -625}, {600, 190}, kStart, 56);
    // No click handler is attached here; AddMenuProgress adds the one that loads the game scene.
    menu.startButton = start->gameObject()->AddComponent<eng::Button>();
    auto* startLabel = Label("StartLabel", start->gameObject(), {0, 0}, {560, 170}, "START", 96, true);
    startLabel->outlineWidth = 5;
    startLabel->outlineColor = Color{kStartRim.r, kStartRim.g, kStartRim.b, 0.9f};
    return menu;
}

} // namespace content
