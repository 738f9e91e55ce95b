/*
 * Builds the battle scene's progress interface: the level, money and base-health readouts under
 * the game UI, and a separate canvas with the enemy base bars and the windows that end a level.
 * The windows are built closed and handed by their root objects to one GameLoopManager, together
 * with the level's reward and whether this level finishes its world. Creation order matters: the
 * windows come before the loop that refers to them, and the menu buttons are bound last because
 * their listener is that loop. The static selection in GameStartManager decides the reward and the
 * world step.
 */
#include "content/Scenes/GameSceneProgress.h"

#include <string>
#include <vector>

#include "content/Audio/GameSounds.h"
#include "content/Audio/SceneAudio.h"
#include "content/Interface/EnemyBaseBars.h"
#include "content/Interface/Palette.h"
#include "content/Interface/UiKit.h"
#include "content/Readers/Worlds.h"
#include "content/Templates/LevelTemplates.h"
#include "engine/audio/AudioSource.h"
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
#include "game/UI/PlayerBaseHeaderBar.h"
#include "game/UI/ResultInputLock.h"
#include "game/UI/ResultWindow.h"
#include "game/UI/RollingNumber.h"

namespace content {

namespace {
using eng::Vec2;

const kit::LabelStyle kProgressCaption{56, false, eng::Color::White(), 3};

eng::Button* MakeButton(const char* name, eng::GameObject* parent, Vec2 pos, const char* caption, float width = 420) {
    return kit::Button(name, parent, kit::kCentre, pos, {width, 130}, kPlayerBlue, caption, kProgressCaption);
}

// One line of a result window: a picture and the number beside it, which counts up to the
// amount with a tick.
eng::GameObject* ResultLine(const char* name, eng::GameObject* window, float y, const char* emoji, eng::Text*& number) {
    // The row is 130 high, and MakeResultWindow puts its two rows at y 170 and 10, so 160 between
    // them leaves a gap of 30.
    auto* rt = eng::RectTransform::Create(name, window);
    rt->Place({0.5f, 0.5f}, {0, y}, {600, 130});
    kit::Picture("Icon", rt->gameObject(), kit::kCentre, {-150, 0}, {110, 110}, emoji);
    // Handed back through the reference parameter, because the caller needs both the row, which is
    // returned, and its number to wire ResultWindow. The text starts empty.
    number = kit::Label("Amount", rt->gameObject(), kit::kCentre, {80, 0}, {320, 120}, "",
                        {72, false, kGold, 3, eng::TextAnchor::MiddleLeft});
    // The tick source sits on the number's own object, next to the RollingNumber that receives it.
    eng::AudioSource* tick = AddSoundSource("Tally", number->gameObject(), GameSounds::Tally());
    number->gameObject()->AddComponent<RollingNumber>([&](RollingNumber& r) {
        r._label = number;
        r._tickSource = tick;
    });
    return rt->gameObject();
}

// A dimmed screen with a panel in the middle, closed until it is called for. Its controls take a
// tap only from a press that began after it opened.
eng::GameObject* Backdrop(const char* name, eng::GameObject* canvas, float height) {
    auto* rt = eng::RectTransform::Create(name, canvas);
    rt->Stretch();
    eng::GameObject* window = rt->gameObject();
    window->AddComponent<eng::Image>([](eng::Image& i) { i.color = {0, 0, 0, 0.55f}; });
    // The panel has to stay the window's first child: both window builders fetch it with
    // GetChild(0) and put their contents in it. Anything added to the window ahead of it would
    // receive those contents instead.
    auto* panel = eng::RectTransform::Create("Panel", window);
    panel->Place({0.5f, 0.5f}, {0, 0}, {860, height});
    panel->gameObject()->AddComponent<eng::Image>([](eng::Image& i) {
        i.color = kPanel;
        i.cornerRadius = 40;
    });
    return window;
}

// Takes finished buttons, so call it after the window's controls are made. A button left out of
// the list is not under the lock.
void LockControls(eng::GameObject* window, std::vector<eng::Button*> buttons) {
    window->AddComponent<ResultInputLock>([&](ResultInputLock& lock) {
        for (eng::Button* b : buttons) lock._buttons.emplace_back(b);
    });
}

// Handles to the parts that are wired after building. `restart` is null for the world-complete
// window, which offers no restart, so check it before use.
struct Window {
    eng::GameObject* root;
    eng::Button* menu;
    eng::Button* restart;
};

// A result window, closed until the level ends: title, money line, upgrade-points line, the way
// back to the menu and a restart of the same level.
Window MakeResultWindow(const char* name, eng::GameObject* canvas, const char* title) {
    eng::GameObject* window = Backdrop(name, canvas, 1100);
    eng::GameObject* body = &window->transform().GetChild(0)->gameObject();
    kit::Label("Title", body, kit::kCentre, {0, 400}, {800, 160}, title, {110, true, eng::Color::White(), 3});
    // Both are filled by the ResultLine calls below, which must therefore run before ResultWindow
    // is given them.
    eng::Text *pointRes = nullptr, *upgradeRes = nullptr;
    eng::GameObject* pointLine = ResultLine("PointLine", body, 170, kit::kMoneyPicture, pointRes);
    eng::GameObject* upgradeLine = ResultLine("UpgradeLine", body, 10, kit::kUpgradePointPicture, upgradeRes);
    window->AddComponent<ResultWindow>([&](ResultWindow& r) {
        r._upgradeRes = upgradeRes;
        r._pointRes = pointRes;
        r._upgrade = upgradeLine;
        r._point = pointLine;
    });
    // Members of a braced list are evaluated left to right, so the menu button is created before
    // the restart button. Their centres are 160 apart and each is 130 high, which leaves 30
    // between them.
    Window w{window, MakeButton("MenuButton", body, {0, -220}, "MENU"),
             MakeButton("RestartButton", body, {0, -380}, "RESTART")};
    // Restart is complete here, with its manager on the button itself. The menu button stays
    // unbound until AddGameSceneProgress has a GameLoopManager to bind it to.
    auto* restart = w.restart->gameObject()->AddComponent<RestartManager>();
    w.restart->onClick.AddListener(restart, &RestartManager::LoadGameScene);
    LockControls(window, {w.menu, w.restart});
    // Closed only after its contents and references are in place, and opened later through the
    // root given to GameLoopManager.
    window->SetActive(false);
    return w;
}

// `world` is an index into Worlds(), or -1 when the selected world is not in that list. `last` can
// be true only together with a valid index.
struct WorldStep {
    int world = -1;
    bool last = false;
};

// Where the level being played stands in its world.
WorldStep PlayedWorldStep() {
    // Worlds and levels are matched by address, not by name, so the selection must point at the
    // very objects Worlds() lists. With the second world selected and its final level being
    // played, the result is {1, true}; an earlier level there gives {1, false}.
    const WorldConfig* world = GameStartManager::SelectedWorldConfig();
    const LevelConfig* level = GameStartManager::SelectedLevelConfig();
    const auto& worlds = Worlds();
    for (size_t w = 0; w < worlds.size(); ++w)
        if (worlds[w] == world)
            return {static_cast<int>(w), world && !world->levelsLists.empty() && world->levelsLists.back() == level};
    // No match: the defaults -1 and false, so the loop is told that this level does not complete a
    // world.
    return {};
}

// Between the last level's victory and the menu: the world is done, and what comes next.
Window MakeWorldCompleteWindow(eng::GameObject* canvas, WorldStep step) {
    eng::GameObject* window = Backdrop("WorldCompleteWindow", canvas, 900);
    eng::GameObject* body = &window->transform().GetChild(0)->gameObject();
    const auto& worlds = Worlds();
    // With three worlds, step 1 gives 2 < 3, so the title reads WORLD 2 and the third world is
    // announced. Step 2 gives 3 < 3, which is false, so `next` is null and the texts change to
    // "Every world is won" and MENU.
    const bool hasNext = step.world + 1 < static_cast<int>(worlds.size());
    // The index is signed because -1 means no world, so it is tested before the cast; a cast -1
    // would become a huge index.
    const WorldConfig* done = step.world >= 0 ? worlds[static_cast<size_t>(step.world)] : nullptr;
    const WorldConfig* next = hasNext ? worlds[static_cast<size_t>(step.world + 1)] : nullptr;
    kit::Label("Title", body, kit::kCentre, {0, 330}, {820, 130}, "WORLD " + std::to_string(step.world + 1),
               {96, true, eng::Color::White(), 3});
    kit::Label("Subtitle", body, kit::kCentre, {0, 210}, {820, 100}, "COMPLETE!", {84, true, kGold, 3});
    kit::Picture("WorldPicture", body, kit::kCentre, {0, 50}, {190, 190},
                 done ? done->worldSprite.name : std::string());
    const std::string nextLine = next ? "Next: " + next->worldName : std::string("Every world is won");
    kit::Label("Next", body, kit::kCentre, {0, -120}, {820, 80}, nextLine, {54, false, eng::Color::White(), 3});
    // The caption depends on whether a world follows, but the action does not:
    // AddGameSceneProgress binds this button to LoadMenuScene in either case.
    Window w{window, MakeButton("MenuButton", body, {0, -300}, next ? "NEXT WORLD" : "MENU", 560), nullptr};
    LockControls(window, {w.menu});
    window->SetActive(false);
    return w;
}

// The player's base's health across the top beside the level's name: a blue bar with its number,
// in view whatever the battlefield shows.
void AddBaseBar(eng::GameObject& gameUi) {
    constexpr Vec2 kSize{310, 64};
    eng::RectTransform* bar = kit::Rect("PlayerBaseBar", &gameUi, {0.5f, 1}, {0, -32}, kSize);
    kit::Panel("Back", bar->gameObject(), kit::kCentre, {}, kSize, {0.04f, 0.06f, 0.14f, 0.85f}, 32)->raycastTarget =
        false;
    // The fill and the number share a left offset of 64, which leaves room for the 56 wide icon.
    // Their width is 310 - 74 = 236, so 10 remain free at the right end. Change the offset and the
    // 74 together.
    eng::Image* fill =
        kit::Panel("Fill", bar->gameObject(), {0, 0.5f}, {64, 0}, {kSize.x - 74, 40}, {0.22f, 0.62f, 1, 1}, 20);
    // A horizontally filled image shows a share of its width, so the bar can follow health without
    // its rectangle being resized.
    fill->type = eng::Image::Type::Filled;
    fill->fillMethod = eng::Image::FillMethod::Horizontal;
    // Neither the back nor the fill is a raycast target, so a press on these images is not stopped
    // by the bar.
    fill->raycastTarget = false;
    kit::Picture("Icon", bar->gameObject(), {0, 0.5f}, {6, 0}, {56, 56}, "\xF0\x9F\x8F\xA0");
    eng::Text* number = kit::Label("Number", bar->gameObject(), {0, 0.5f}, {64, 0}, {kSize.x - 74, 56}, "",
                                   {40, true, eng::Color::White(), 4});
    eng::AudioSource* warning = AddSoundSource("BaseWarning", bar->gameObject(), GameSounds::BaseWarning());
    bar->gameObject()->AddComponent<PlayerBaseHeaderBar>([&](PlayerBaseHeaderBar& b) {
        b._fill = fill;
        b._number = number;
        b._warningSource = warning;
    });
}

} // namespace

void AddLevelLoader() {
    eng::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
}

void AddGameSceneProgress(eng::GameObject& gameUi) {
    eng::Text* level = kit::Label("LevelNumber", &gameUi, {0, 1}, {30, -24}, {340, 80}, "",
                                  {54, false, eng::Color::White(), 3, eng::TextAnchor::MiddleLeft});
    level->gameObject()->AddComponent<LevelNumber>([&](LevelNumber& n) { n._levelNumber = level; });
    kit::Picture("MoneyIcon", &gameUi, {1, 1}, {-280, -24}, {80, 80}, kit::kMoneyPicture);
    kit::Label("MoneyText", &gameUi, {1, 1}, {-30, -24}, {240, 80}, "",
               {54, false, kGold, 3, eng::TextAnchor::MiddleLeft});
    AddBaseBar(gameUi);

    eng::GameObject* canvas = kit::Canvas("BattleCanvas", 10);
    AddEnemyBaseBars(*canvas);

    Window win = MakeResultWindow("WinWindow", canvas, "VICTORY");
    Window lose = MakeResultWindow("LoseWindow", canvas, "DEFEAT");
    // Worked out once and used twice, for the window's texts and for `_completesWorld`, so the two
    // cannot disagree about the level.
    const WorldStep step = PlayedWorldStep();
    Window world = MakeWorldCompleteWindow(canvas, step);
    LevelReward reward = RewardOf(GameStartManager::SelectedLevelConfig());
    // Holds the three window roots and the reward of the selected level. It is created after the
    // windows and before the listeners below, which need its pointer.
    auto* loop = eng::GameObject::Create("GameLoopManager")->AddComponent<GameLoopManager>([&](GameLoopManager& g) {
        g._winUI = win.root;
        g._loseUI = lose.root;
        g.money = reward.money;
        g.upgradePoints = reward.upgradePoints;
        g._worldCompleteUI = world.root;
        g._completesWorld = step.last;
    });
    // The three menu buttons share one exit through the loop. The restart buttons are not bound
    // here, since MakeResultWindow has already done it.
    world.menu->onClick.AddListener(loop, &GameLoopManager::LoadMenuScene);
    win.menu->onClick.AddListener(loop, &GameLoopManager::LoadMenuScene);
    lose.menu->onClick.AddListener(loop, &GameLoopManager::LoadMenuScene);
}

} // namespace content
