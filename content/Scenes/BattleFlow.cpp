/*
 * Builds the playing part of a level and wires it together: the base, the car keeper, the merge
 * phase, the drawing screens, the route line and the path manager. AddBattleFlow makes them in a
 * fixed order, since later pieces take pointers to earlier ones: the base's position places the
 * start ring, the screens go to the canvas controller, and the controller, line and ring go to the
 * path manager. The buttons of the result screens come last because they call that path manager.
 * The screens start hidden.
 */
#include "content/Scenes/BattleFlow.h"

#include <cmath>
#include <vector>

#include "content/Interface/Palette.h"
#include "content/Interface/UiKit.h"
#include "content/Readers/BattleTuning.h"
#include "content/Readers/StartingItems.h"
#include "content/Templates/CarTemplates.h"
#include "content/Templates/ItemTemplates.h"
#include "content/Templates/LevelTemplates.h"
#include "engine/anim/LineRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Contracts/TaskInjector.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Cars/PlayerBase.h"
#include "game/Gameplay/Route/DrawCanvasController.h"
#include "game/Gameplay/Route/PathManager.h"
#include "game/Merge/MergeManager.h"
#include "game/UI/GameStartManager.h"

namespace content {

namespace {
using eng::Color;
using eng::Vec2;
using eng::Vec3;

constexpr Color kRouteColour{1.0f, 0.93f, 0.55f, 1};
const kit::LabelStyle kTitle{64, true, Color::White(), 3};
const kit::LabelStyle kHint{44, false, {0.85f, 0.9f, 1, 1}, 2};
const kit::LabelStyle kCaption{56, true, Color::White(), 3};

// The player's base where cars come out (where the level's field puts it) with the trigger the
// enemies attack, off until the route is in use, and the car keeper.
PlayerBase* BuildCars() {
    eng::GameObject* baseObject = eng::GameObject::Create("PlayerBase");
    // The field position is flat: its y becomes the world's z, and the base stands at height 0.
    const eng::Vec2 at = FieldOf(GameStartManager::SelectedLevelConfig()).playerBase;
    baseObject->transform().SetPosition({at.x, 0, at.y});
    baseObject->SetLayer(eng::Layers::NameToLayer("Player"));
    // The box is set relative to the base. Half of each size on either side of the centre gives x
    // from -4.5 to 4.5, y from 0 to 3 and z from -9 to -3, so it lies wholly on the negative z
    // side of the base's origin.
    auto* trigger = baseObject->AddComponent<eng::BoxCollider>([](eng::BoxCollider& b) {
        b.SetTrigger(true);
        b.SetCenter({0, 1.5f, -6});
        b.SetSize({9, 3, 6});
    });
    trigger->SetEnabled(false);
    // The base keeps a pointer to the trigger, so the collider has to be made before this
    // component.
    auto* base = baseObject->AddComponent<PlayerBase>([&](PlayerBase& b) {
        b._tempCarToSpawn = CarTemplates::All();
        b._baseTrigger = trigger;
    });
    eng::GameObject::Create("CarManager")->AddComponent<CarManager>([base](CarManager& m) { m._playerBase = base; });
    return base;
}

// Width and colour are captured by reference, so the set-up has to run inside the AddComponent
// call. The line comes back without points; the caller or a later owner supplies them.
eng::LineRenderer* Line(const char* name, float width, Color colour) {
    return eng::GameObject::Create(name)->AddComponent<eng::LineRenderer>([&](eng::LineRenderer& l) {
        l.SetWidth(width);
        l.SetColor(colour);
    });
}

// A ring on the ground around the base: where the route has to start. In the player's blue, which
// stands out on the sand and on the snow alike (a white one vanished on the snow).
eng::GameObject* StartMark(Vec3 base, float radius) {
    eng::LineRenderer* ring = Line("StartZone", 0.35f, kPlayerBlue);
    std::vector<Vec3> points;
    constexpr int kSegments = 48;
    // Each step turns 1/48 of a circle, 7.5 degrees: point 0 lies at +x, point 12 a quarter turn
    // on at +z. The height of 0.05 keeps the ring just above the base's own level.
    for (int i = 0; i < kSegments; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSegments;
        points.push_back(base + Vec3{radius * std::cos(a), 0.05f, radius * std::sin(a)});
    }
    ring->SetPositions(std::move(points));
    // The points stop one step short of the full turn, so without the loop the ring would show a
    // gap between point 47 and point 0.
    ring->SetLoop(true);
    return ring->gameObject();
}

// Plain pointers to pass the built screens around, owning nothing. `budget` is the bar inside
// `draw`; the others are whole panels.
struct Screens {
    eng::GameObject* draw;
    eng::Image* budget;
    eng::GameObject* correct;
    eng::GameObject* wrong;
    eng::GameObject* tooFar;
};

// The instructions across the top while drawing, with the length left as a bar.
eng::GameObject* DrawScreen(eng::GameObject* canvas, eng::Image*& budget) {
    eng::GameObject* screen =
        kit::Panel("DrawScreen", canvas, {0.5f, 1}, {0, -30}, {1000, 280}, kPanel, 40)->gameObject();
    kit::Label("Title", screen, kit::kCentre, {0, 80}, {960, 90}, "DRAW A LOOP", kTitle);
    kit::Label("Hint", screen, kit::kCentre, {0, 5}, {960, 60}, "From the ring at your base, back to it", kHint);
    // The dark back has the same place and size as the gold bar made after it, so it shows
    // wherever the bar is not filled.
    kit::Panel("BudgetBack", screen, kit::kCentre, {0, -80}, {860, 44}, {0, 0, 0, 0.5f}, 22);
    budget = kit::Panel("Budget", screen, kit::kCentre, {0, -80}, {860, 44}, kGold, 22);
    budget->type = eng::Image::Type::Filled;
    budget->fillMethod = eng::Image::FillMethod::Horizontal;
    budget->raycastTarget = false;
    screen->SetActive(false);
    return screen;
}

// A result across the bottom: what happened, and the controls to go on.
eng::GameObject* ResultScreen(const char* name, eng::GameObject* canvas, const char* title, const char* hint) {
    eng::GameObject* screen = kit::Panel(name, canvas, {0.5f, 0}, {0, 24}, {1000, 330}, kPanel, 40)->gameObject();
    kit::Label("Title", screen, kit::kCentre, {0, 110}, {960, 80}, title, kTitle);
    // The first level's guides find this child by the name "Hint" to reach the refusal text; under
    // another name they would find nothing and go without it.
    kit::Label("Hint", screen, kit::kCentre, {0, 40}, {960, 56}, hint, kHint);
    screen->SetActive(false);
    return screen;
}

// Every result screen hides itself when one of its controls is used.
void OnTap(eng::Button* button, eng::GameObject* screen, PathManager* path, void (PathManager::*action)()) {
    // The listener holds references that are checked at each tap instead of raw pointers, so a
    // screen or path manager that is gone by then is skipped.
    eng::Ref<eng::GameObject> own = screen;
    eng::Ref<PathManager> keeper = path;
    button->onClick.AddListener([own, keeper, action] {
        // Hidden before the action runs, so that a screen the action may show is not switched off
        // again afterwards.
        if (own) own->SetActive(false);
        if (PathManager* p = keeper.Get()) (p->*action)();
    });
}

// Shared by all three result screens; only the position differs, because the accepted route has a
// second button beside this one.
void RedrawControl(eng::GameObject* screen, Vec2 at, PathManager* path) {
    eng::Button* redraw =
        kit::Button("RedrawButton", screen, kit::kCentre, at, {420, 130}, kPlayerBlue, "REDRAW", kCaption);
    OnTap(redraw, screen, path, &PathManager::Redraw);
}

Screens BuildScreens(eng::GameObject* canvas) {
    // Starts with null pointers. DrawScreen returns its panel and fills `budget` through the
    // reference parameter.
    Screens s{};
    s.draw = DrawScreen(canvas, s.budget);
    s.correct = ResultScreen("CorrectPathScreen", canvas, "ROUTE READY!", "Your cars will drive this loop");
    // Refused for either cause: the route touched something other than open ground, or it did not
    // end near its start.
    s.wrong = ResultScreen("WrongPathScreen", canvas, "ROUTE REFUSED", "Keep to open ground, end where it began");
    s.tooFar = ResultScreen("TooFarPathScreen", canvas, "TOO FAR FROM BASE", "Start inside the ring at your base");
    return s;
}

void WireControls(const Screens& s, PathManager* path) {
    // The centres of the two buttons are 460 apart and each is 420 wide, which leaves 40 between
    // them. The refusal screens have only the redraw button, in the middle.
    eng::Button* use =
        kit::Button("UseRouteButton", s.correct, kit::kCentre, {230, -80}, {420, 130}, kGo, "GO!", kCaption);
    OnTap(use, s.correct, path, &PathManager::UsePath);
    RedrawControl(s.correct, {-230, -80}, path);
    RedrawControl(s.wrong, {0, -80}, path);
    RedrawControl(s.tooFar, {0, -80}, path);
}

// Takes the canvas and drag root from the finished board, so BoardScene::Build has to come first.
void BuildMerge(const BoardScene::Parts& board, TaskInjector* contracts) {
    eng::GameObject::Create("MergeManager")->AddComponent<MergeManager>([&](MergeManager& m) {
        m._mergeCanvas = board.canvas;
        m.spawnParent = board.dragRoot;
        const StartingItems& start = StartingItems::Loaded();
        // The manager gets the addresses of the shared item templates, picked by the type and
        // level in the starting items.
        m._car = &ItemTemplates::For(start.car.type, start.car.level);
        m._weapon = &ItemTemplates::For(start.gun.type, start.gun.level);
        m._taskInjector = contracts;
    });
}
} // namespace

// Call it once the board is built and a level is selected, since the base's place is read from the
// selected level's field.
DrawCanvasController* AddBattleFlow(const BoardScene::Parts& board, TaskInjector* contracts) {
    PlayerBase* base = BuildCars();
    BuildMerge(board, contracts);
    const RouteTuning& route = Tuning().route;
    eng::GameObject* canvas = kit::Canvas("DrawCanvas", 5);
    Screens screens = BuildScreens(canvas);
    auto* controller = canvas->AddComponent<DrawCanvasController>([&](DrawCanvasController& c) {
        c._drawScreen = screens.draw;
        c._wronPathScreen = screens.wrong;
        c._correctPathScreen = screens.correct;
        c._tooFarPathScreen = screens.tooFar;
        c._pathToDraw = screens.budget;
    });
    eng::LineRenderer* line = Line("Route", 0.55f, kRouteColour);
    // The ring is drawn with the same radius that the path manager gets as its start distance
    // below. Keep the two on one value, or the ring would mislead the player.
    eng::GameObject* mark = StartMark(base->transform().position(), route.startRadius);
    auto* path = eng::GameObject::Create("PathManager")->AddComponent<PathManager>([&](PathManager& p) {
        p._playerBasePosition = base->gameObject();
        p._distanceFromBaseForStartPoint = route.startRadius;
        p._distacneToDraw = route.budget;
        p._minDistanceBettwenPoint = route.minStep;
        p._maxDistanceToBase = route.closingDistance;
        p._line = line;
        p._drawCanvasController = controller;
        // The layer the base was put on in BuildCars; the first level's route markers use it too.
        p._playerMask = eng::Layers::Mask("Player");
        p._startMark = mark;
    });
    WireControls(screens, path);
    return controller;
}

} // namespace content
