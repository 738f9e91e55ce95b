#include "content/Scenes/GameSceneProgress.h"

#include "content/Interface/EnemyBaseBars.h"
#include "content/Interface/Palette.h"
#include "content/Interface/UiKit.h"
#include "content/Templates/LevelTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Flow/LevelLoader.h"
#include "game/Gameplay/Flow/RestartManager.h"
#include "game/UI/GameStartManager.h"
#include "game/UI/LevelNumber.h"
#include "game/UI/ResultWindow.h"

namespace content {

namespace {
using eng::Vec2;

const kit::LabelStyle kCaption{56, false, eng::Color::White(), 3};

eng::Button* MakeButton(const char* name, eng::GameObject* parent, Vec2 pos, const char* caption) {
    return kit::Button(name, parent, kit::kCentre, pos, {420, 130}, kPlayerBlue, caption, kCaption);
}

// One line of a result window: a picture and the number beside it.
eng::GameObject* ResultLine(const char* name, eng::GameObject* window, float y, const char* emoji, eng::Text*& number) {
    auto* rt = eng::RectTransform::Create(name, window);
    rt->Place({0.5f, 0.5f}, {0, y}, {600, 130});
    kit::Picture("Icon", rt->gameObject(), kit::kCentre, {-150, 0}, {110, 110}, emoji);
    number = kit::Label("Amount", rt->gameObject(), kit::kCentre, {80, 0}, {320, 120}, "",
                        {72, false, kGold, 3, eng::TextAnchor::MiddleLeft});
    return rt->gameObject();
}

struct Window {
    eng::GameObject* root;
    eng::Button* menu;
    eng::Button* restart;
};

// A result window, closed until the level ends: title, money line, upgrade-points line, the way
// back to the menu and a restart of the same level.
Window MakeResultWindow(const char* name, eng::GameObject* canvas, const char* title) {
    auto* rt = eng::RectTransform::Create(name, canvas);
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
    kit::Label("Title", body, kit::kCentre, {0, 400}, {800, 160}, title, {110, true, eng::Color::White(), 3});
    eng::Text *pointRes = nullptr, *upgradeRes = nullptr;
    eng::GameObject* pointLine = ResultLine("PointLine", body, 170, kit::kMoneyPicture, pointRes);
    eng::GameObject* upgradeLine = ResultLine("UpgradeLine", body, 10, kit::kUpgradePointPicture, upgradeRes);
    window->AddComponent<ResultWindow>([&](ResultWindow& r) {
        r._upgradeRes = upgradeRes;
        r._pointRes = pointRes;
        r._upgrade = upgradeLine;
        r._point = pointLine;
    });
    Window w{window, MakeButton("MenuButton", body, {0, -220}, "MENU"),
             MakeButton("RestartButton", body, {0, -380}, "RESTART")};
    auto* restart = w.restart->gameObject()->AddComponent<RestartManager>();
    w.restart->onClick.AddListener(restart, &RestartManager::LoadGameScene);
    window->SetActive(false);
    return w;
}

} // namespace

void AddLevelLoader() {
    eng::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
}

void AddGameSceneProgress(eng::GameObject& gameUi) {
    eng::Text* level = kit::Label("LevelNumber", &gameUi, {0, 1}, {40, -24}, {460, 80}, "",
                                  {54, false, eng::Color::White(), 3, eng::TextAnchor::MiddleLeft});
    level->gameObject()->AddComponent<LevelNumber>([&](LevelNumber& n) { n._levelNumber = level; });
    kit::Picture("MoneyIcon", &gameUi, {1, 1}, {-280, -24}, {80, 80}, kit::kMoneyPicture);
    kit::Label("MoneyText", &gameUi, {1, 1}, {-30, -24}, {240, 80}, "",
               {54, false, kGold, 3, eng::TextAnchor::MiddleLeft});

    eng::GameObject* canvas = kit::Canvas("BattleCanvas", 10);
    AddEnemyBaseBars(*canvas);

    Window win = MakeResultWindow("WinWindow", canvas, "VICTORY");
    Window lose = MakeResultWindow("LoseWindow", canvas, "DEFEAT");
    LevelReward reward = RewardOf(GameStartManager::SelectedLevelConfig());
    auto* loop = eng::GameObject::Create("GameLoopManager")->AddComponent<GameLoopManager>([&](GameLoopManager& g) {
        g._winUI = win.root;
        g._loseUI = lose.root;
        g.money = reward.money;
        g.upgradePoints = reward.upgradePoints;
    });
    win.menu->onClick.AddListener(loop, &GameLoopManager::LoadMenuScene);
    lose.menu->onClick.AddListener(loop, &GameLoopManager::LoadMenuScene);
}

} // namespace content
