/*
 * Builds the battle's labels and the two windows that end a level, and wires them to the code that
 * runs the level. AddGameSceneProgress makes the run keepers and the level loader, then the canvas
 * with its labels, then both windows, closed. GameLoopManager comes after them because it is given
 * their roots together with the level's reward. The menu buttons are connected last, since their
 * listener is that manager, while each restart button is wired inside its own window. The helpers
 * above only create and style single elements.
 */
#include "content/GameSceneProgress.h"

#include "content/RunKeepers.h"
#include "content/Worlds.h"
#include "game/Gameplay/GameLoopManager.h"
#include "game/Gameplay/LevelLoader.h"
#include "game/Gameplay/RestartManager.h"
#include "game/UI/GameStartManager.h"
#include "game/UI/LevelNumber.h"
#include "game/UI/ResultWindow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
using eng::Vec2;

constexpr eng::Color kPanel{0.08f, 0.12f, 0.22f, 0.92f};
constexpr eng::Color kPlayerBlue{0.22f, 0.48f, 0.9f, 1};
constexpr eng::Color kLoot{0.98f, 0.78f, 0.2f, 1};

// Returns the text component so that callers can go on to set what differs, such as colour,
// alignment or style. Labels that other code fills later are made without a text.
eng::Text* Label(const char* name, eng::GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, float fontSize,
                 const char* text = "") {
    auto* rt = eng::RectTransform::Create(name, parent);
    rt->Place(anchor, pos, size);
    return rt->gameObject()->AddComponent<eng::Text>([&](eng::Text& t) {
        t.text = text;
        t.fontSize = fontSize;
        t.outlineWidth = 3;
    });
}

// Pictures are decoration and take no pointer hits, so one that lies over a button does not block
// it.
eng::Image* Picture(const char* name, eng::GameObject* parent, Vec2 anchor, Vec2 pos, Vec2 size, const char* emoji) {
    auto* rt = eng::RectTransform::Create(name, parent);
    rt->Place(anchor, pos, size);
    return rt->gameObject()->AddComponent<eng::Image>([&](eng::Image& i) {
        i.sprite = emoji;
        i.raycastTarget = false;
    });
}

// The position is measured from the parent's centre, and the size is fixed at 420 by 130. The
// Button is added to the object that already has the Image, which gives it a face to press.
eng::Button* MakeButton(const char* name, eng::GameObject* parent, Vec2 pos, const char* caption) {
    auto* rt = eng::RectTransform::Create(name, parent);
    rt->Place({0.5f, 0.5f}, pos, {420, 130});
    rt->gameObject()->AddComponent<eng::Image>([](eng::Image& i) {
        i.color = kPlayerBlue;
        i.cornerRadius = 28;
    });
    // The caption covers the whole button, so it must let the pointer through to the image
    // beneath.
    Label("Caption", rt->gameObject(), {0.5f, 0.5f}, {0, 0}, {420, 130}, 56, caption)->raycastTarget = false;
    return rt->gameObject()->AddComponent<eng::Button>();
}

// One line of a result window: a picture and the number beside it.
eng::GameObject* ResultLine(const char* name, eng::GameObject* window, float y, const char* emoji, eng::Text*& number) {
    // The row object is returned and its text comes back through `number`, because ResultWindow
    // needs both: the text to fill and the row as a whole.
    auto* rt = eng::RectTransform::Create(name, window);
    rt->Place({0.5f, 0.5f}, {0, y}, {600, 130});
    Picture("Icon", rt->gameObject(), {0.5f, 0.5f}, {-150, 0}, {110, 110}, emoji);
    number = Label("Amount", rt->gameObject(), {0.5f, 0.5f}, {80, 0}, {320, 120}, 72);
    number->alignment = eng::TextAnchor::MiddleLeft;
    number->color = kLoot;
    return rt->gameObject();
}

// Carries what the caller still has to connect once the window is built: the root for the
// level-end keeper and the buttons for their listeners.
struct Window {
    eng::GameObject* root;
    eng::Button* menu;
    eng::Button* restart;
};

// A result window, closed until the level ends: title, money line, upgrade-points line, the way
// back to the menu and a restart of the same level.
Window MakeResultWindow(const char* name, eng::GameObject* canvas, const char* title) {
    auto* rt = eng::RectTransform::Create(name, canvas);
    // The root fills the canvas and its half-transparent black dims the battle behind the panel.
    rt->Stretch();
    eng::GameObject* window = rt->gameObject();
    window->AddComponent<eng::Image>([](eng::Image& i) { i.color = {0, 0, 0, 0.55f}; });
    auto* panel = eng::RectTransform::Create("Panel", window);
    panel->Place({0.5f, 0.5f}, {0, 0}, {860, 1100});
    panel->gameObject()->AddComponent<eng::Image>([](eng::Image& i) {
        i.color = kPanel;
        i.cornerRadius = 40;
    });
    eng::GameObject* body = panel->gameObject();
    Label("Title", body, {0.5f, 0.5f}, {0, 400}, {800, 160}, 110, title)->fontStyle = eng::Text::FontStyle::Bold;
    eng::Text *pointRes = nullptr, *upgradeRes = nullptr;
    // Rows are 130 high and stand at 170 and 10, so 30 remains between them. The buttons below, at
    // -220 and -380, keep the same gap.
    eng::GameObject* pointLine = ResultLine("PointLine", body, 170, "\xF0\x9F\x92\xB0", pointRes);
    eng::GameObject* upgradeLine = ResultLine("UpgradeLine", body, 10, "\xE2\xAD\x90", upgradeRes);
    // Runs after both ResultLine calls, which set the two text pointers that started as null.
    window->AddComponent<ResultWindow>([&](ResultWindow& r) {
        r._upgradeRes = upgradeRes;
        r._pointRes = pointRes;
        r._upgrade = upgradeLine;
        r._point = pointLine;
    });
    Window w{window, MakeButton("MenuButton", body, {0, -220}, "MENU"), MakeButton("RestartButton", body, {0, -380}, "RESTART")};
    // The restart manager lives on the button itself and needs nothing from outside the window.
    // The menu button stays unconnected here, because its listener does not exist yet.
    auto* restart = w.restart->gameObject()->AddComponent<RestartManager>();
    w.restart->onClick.AddListener(restart, &RestartManager::LoadGameScene);
    // Closed only after everything in it is made and wired. GameLoopManager gets this root and so
    // can open it.
    window->SetActive(false);
    return w;
}

eng::GameObject* MakeCanvas() {
    auto* root = eng::GameObject::Create("BattleCanvas");
    root->AddComponent<eng::CanvasScaler>();
    // Canvases with a higher sorting order are drawn over lower ones, so this one covers any below
    // 10.
    root->AddComponent<eng::Canvas>([](eng::Canvas& c) { c.sortingOrder = 10; });
    return root;
}
} // namespace

void AddGameSceneProgress() {
    AddRunKeepers();
    eng::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    eng::GameObject* canvas = MakeCanvas();
    eng::Text* level = Label("LevelNumber", canvas, {0, 1}, {40, -24}, {460, 80}, 54);
    level->alignment = eng::TextAnchor::MiddleLeft;
    // The component sits on the label's own object and is handed that same text to write into.
    level->gameObject()->AddComponent<LevelNumber>([&](LevelNumber& n) { n._levelNumber = level; });
    Picture("MoneyIcon", canvas, {1, 1}, {-280, -24}, {80, 80}, "\xF0\x9F\x92\xB0");
    // The contract buttons find their reward's target by this exact object name. With another name
    // their search returns null, unless some other object has it.
    eng::Text* moneyText = Label("MoneyText", canvas, {1, 1}, {-30, -24}, {240, 80}, 54);
    moneyText->alignment = eng::TextAnchor::MiddleLeft;
    moneyText->color = kLoot;

    Window win = MakeResultWindow("WinWindow", canvas, "VICTORY");
    Window lose = MakeResultWindow("LoseWindow", canvas, "DEFEAT");
    // The reward is worked out once, from the level selected at the time the scene is built, and
    // handed to the manager with both windows.
    LevelReward reward = RewardOf(GameStartManager::SelectedLevelConfig());
    auto* loop = eng::GameObject::Create("GameLoopManager")->AddComponent<GameLoopManager>([&](GameLoopManager& g) {
        g._winUI = win.root;
        g._loseUI = lose.root;
        g.money = reward.money;
        g.upgradePoints = reward.upgradePoints;
    });
    // Both windows lead back to the menu through the same manager, so this has to follow its
    // creation.
    win.menu->onClick.AddListener(loop, &GameLoopManager::LoadMenuScene);
    lose.menu->onClick.AddListener(loop, &GameLoopManager::LoadMenuScene);
}

} // namespace content
