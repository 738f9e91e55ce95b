// The route drawing on a small battlefield: ground, the player's base, an enemy wall and a camera,
// driven through the real input queue and physics ray casts.
#include <gtest/gtest.h>

#include "engine/anim/LineRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/Route/DrawCanvasController.h"
#include "game/Gameplay/Route/PathManager.h"
#include "tests/support/UiFixture.h"

namespace {
using eng::Vec2;
using eng::Vec3;

// Sets up the field, the five panels and a path manager with a budget of 40, a minimum step of 1
// and a closing distance of 3. Tests aim at world points, which Screen turns into pointer
// positions for the input queue.
class PathDrawing : public UiFixture {
protected:
    PathDrawing() {
        // The box is 1 thick and centred at -0.5, so its top lies at y = 0, where the tests expect
        // the recorded points.
        Solid("Ground", "Ground", {0, -0.5f, 0}, {40, 1, 40});
        // Its layer matches the manager's _playerMask below, while the wall's layer is neither
        // that nor the ground's. The tests need all three kinds of surface.
        Solid("Base", "Player", {0, 1, -8}, {4, 2, 2});
        Solid("EnemyWall", "Default", {12, 1, 10}, {2, 2, 2});
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 40, -12});
        cam->transform().LookAt({0, 0, 0});
        cam->AddComponent<eng::Camera>();
        // Distances for the first point are measured from this mark. With a limit of 4, a start at
        // z = -3 is 2 away and accepted, while z = 6 is 11 away.
        baseMark = eng::GameObject::Create("BaseMark");
        baseMark->transform().SetPosition({0, 0, -5});

        draw = Panel("Draw", {0, 0}, {100, 100})->gameObject();
        wrong = Panel("Wrong", {0, 0}, {100, 100})->gameObject();
        correct = Panel("Correct", {0, 0}, {100, 100})->gameObject();
        tooFar = Panel("TooFar", {0, 0}, {100, 100})->gameObject();
        fill = Panel("Fill", {0, 0}, {100, 100});
        // All four start hidden, so a screen found active was shown by the code under test.
        for (eng::GameObject* s : {draw, wrong, correct, tooFar}) s->SetActive(false);
        screens = canvas().gameObject()->AddComponent<DrawCanvasController>([&](DrawCanvasController& c) {
            c._drawScreen = draw;
            c._wronPathScreen = wrong;
            c._correctPathScreen = correct;
            c._tooFarPathScreen = tooFar;
            c._pathToDraw = fill;
        });
        line = eng::GameObject::Create("Route")->AddComponent<eng::LineRenderer>();
        path = eng::GameObject::Create("PathManager")->AddComponent<PathManager>([&](PathManager& p) {
            p._playerBasePosition = baseMark;
            p._distanceFromBaseForStartPoint = 4;
            p._distacneToDraw = 40;
            p._minDistanceBettwenPoint = 1;
            p._maxDistanceToBase = 3;
            p._line = line;
            p._drawCanvasController = screens;
            p._playerMask = eng::Layers::Mask("Player");
        });
        // Lets the components start, so each test begins with the drawing screen already open.
        Frames(1);
    }

    static void Solid(const char* name, const char* layer, Vec3 at, Vec3 size) {
        auto* g = eng::GameObject::Create(name);
        g->SetLayer(eng::Layers::NameToLayer(layer));
        g->transform().SetPosition(at);
        g->AddComponent<eng::BoxCollider>([&](eng::BoxCollider& b) { b.SetSize(size); });
    }
    static Vec2 Screen(Vec3 world) {
        Vec3 p = eng::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The ground point the drawing records under a screen point, through the same ray cast.
    static Vec3 GroundUnder(Vec2 screen) {
        auto hit = eng::PhysicsWorld::Get().Raycast(eng::Camera::main()->ScreenPointToRay(screen));
        // A miss gives the origin, which looks like a real ground point, so callers must aim at
        // something solid.
        return hit ? hit->point : Vec3{};
    }
    // Down, Move and Up each queue one event and run one frame, so a test can look at the state
    // after every single step.
    void Down(Vec2 p) {
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, p);
        Frames(1);
    }
    void Move(Vec2 p) {
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerMove, p);
        Frames(1);
    }
    void Up(Vec2 p) {
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, p);
        Frames(1);
    }
    size_t Points() const { return path->PointsList().size(); }

    eng::GameObject *draw = nullptr, *wrong = nullptr, *correct = nullptr, *tooFar = nullptr, *baseMark = nullptr;
    eng::Image* fill = nullptr;
    DrawCanvasController* screens = nullptr;
    eng::LineRenderer* line = nullptr;
    PathManager* path = nullptr;
};

TEST_F(PathDrawing, OpensOnTheDrawingScreenWithTheWholeBudget) {
    EXPECT_EQ(PathManager::Instance(), path);
    EXPECT_TRUE(draw->activeSelf());
    EXPECT_FLOAT_EQ(path->RemainingDistance(), 40);
    EXPECT_FALSE(path->IsStartDrawPath());
    EXPECT_FALSE(path->IsEndDrawPath());
}

TEST_F(PathDrawing, AFingerHeldStillRecordsOnePointAndSpendsNothing) {
    const Vec2 at = Screen({0, 0, -3});
    Down(at);
    // A move to the same spot, with more frames after it, covers no distance. It stays below the
    // minimum step and adds no second point.
    Move(at);
    Frames(5);
    EXPECT_TRUE(path->IsStartDrawPath());
    ASSERT_EQ(Points(), 1u);
    EXPECT_FLOAT_EQ(path->RemainingDistance(), 40);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    ASSERT_EQ(line->positionCount(), 1);
    const Vec3 p = path->PointsList()[0];
    EXPECT_EQ(line->GetPosition(0), (Vec3{p.x, p.y + 0.1f, p.z})) << "the line floats above the raw ground point";
    EXPECT_NEAR(p.y, 0, 0.01f) << "a raw point on the ground";
}

TEST_F(PathDrawing, AStepOfExactlyTheMinimumRecordsNothingAndALongerOneSpendsItsLength) {
    const Vec2 a = Screen({0, 0, -3}), b = Screen({0, 0, -1.8f});
    // Measured through the same ray casts the drawing uses, so the step equals the minimum to the
    // last bit and not just roughly.
    const float step = Vec3::Distance(GroundUnder(a), GroundUnder(b));
    path->_minDistanceBettwenPoint = step;
    Down(a);
    Move(b);
    EXPECT_EQ(Points(), 1u) << "a step of exactly the minimum is not a step";
    EXPECT_FLOAT_EQ(path->RemainingDistance(), 40);

    // Slightly below the step, so the same move now counts. The last recorded point is still a,
    // which is why moving to b again spends the whole length.
    path->_minDistanceBettwenPoint = step * 0.999f;
    Move(b);
    ASSERT_EQ(Points(), 2u);
    EXPECT_FLOAT_EQ(path->RemainingDistance(), 40 - step);
    EXPECT_FLOAT_EQ(fill->fillAmount(), (40 - step) / 40);
}

// The steps are 5, 4.5 and 1.5 long. After two of them 9.5 of 10 is spent, and the third takes the
// remainder to about -1 and ends the drawing without a release.
TEST_F(PathDrawing, ASpentBudgetEndsTheDrawingInThatFrameWithTheFingerDown) {
    path->_distacneToDraw = 10;
    // The budget was filled from the old value at the start, so Redraw is needed for the new 10 to
    // count.
    path->Redraw();
    const Vec3 start{0, 0, -3};
    Down(Screen(start));
    Move(Screen({0, 0, 2}));
    Move(Screen({0, 0, 6.5f}));
    EXPECT_FALSE(path->IsEndDrawPath()) << "9.5 of 10 spent";
    Move(Screen({0, 0, 8}));
    EXPECT_TRUE(path->IsEndDrawPath()) << "spent in this frame, finger still down";
    EXPECT_LT(path->RemainingDistance(), 0) << "the last step may overspend by less than its length";
    EXPECT_TRUE(wrong->activeSelf()) << "judged like a release: the end is far from the start";
    EXPECT_FALSE(draw->activeSelf());
    Move(Screen({0, 0, 12}));
    // Four points are the start and three moves. The move to z = 12 comes after the end and adds
    // none.
    EXPECT_EQ(Points(), 4u) << "no input once ended";
}

TEST_F(PathDrawing, TouchingTheBaseRecordsNothingAndTheGroundThenStartsTheRoute) {
    eng::LogCapture log;
    // The top of the base box is at y = 2, so the ray meets the base before the ground.
    Down(Screen({0, 2, -8}));
    Move(Screen({0.5f, 2, -8}));
    EXPECT_TRUE(path->IsStartDrawPath());
    EXPECT_EQ(Points(), 0u);
    EXPECT_FALSE(path->IsEndDrawPath()) << "the player's own base does not fail the route";
    // One unit from the base mark and so within the limit of 4. The first ground point is accepted
    // although the finger went down on the base.
    Move(Screen({0, 0, -4}));
    EXPECT_EQ(Points(), 1u);
    EXPECT_FALSE(wrong->activeSelf() || tooFar->activeSelf());
}

TEST_F(PathDrawing, AFingerLiftedBeforeAnyGroundPointIsNoDrawing) {
    Down(Screen({0, 2, -8}));
    // No point was recorded, so the release is not judged and the state goes back to ready.
    Up(Screen({0, 2, -8}));
    EXPECT_FALSE(path->IsStartDrawPath());
    EXPECT_FALSE(path->IsEndDrawPath());
    EXPECT_FALSE(wrong->activeSelf() || correct->activeSelf() || tooFar->activeSelf());
    EXPECT_TRUE(draw->activeSelf());
    // Still ready: the next touch draws.
    Down(Screen({0, 0, -3}));
    EXPECT_EQ(Points(), 1u);
}

TEST_F(PathDrawing, ALastPointExactlyAtTheClosingDistanceIsALoop) {
    const Vec2 a = Screen({-1, 0, -3}), b = Screen({0, 0, 3}), c = Screen({1.5f, 0, -2});
    // Taken from the same ray casts as the recorded points, so the gap equals the limit exactly.
    // Here equality passes, unlike the minimum step, where it does not.
    path->_maxDistanceToBase = Vec3::Distance(GroundUnder(a), GroundUnder(c));
    Down(a);
    Move(b);
    Move(c);
    // Releasing where the last move ended adds no point, so the count stays at three.
    Up(c);
    ASSERT_EQ(Points(), 3u);
    EXPECT_TRUE(path->IsEndDrawPath());
    EXPECT_TRUE(correct->activeSelf());
    EXPECT_FALSE(draw->activeSelf());
    EXPECT_TRUE(line->loop());
    EXPECT_EQ(path->LastResult(), PathManager::Result::Correct);
}

TEST_F(PathDrawing, AnOpenRouteIsRefusedOnRelease) {
    Down(Screen({0, 0, -3}));
    // The end lies 7 from the start, beyond the closing distance of 3.
    Move(Screen({0, 0, 4}));
    Up(Screen({0, 0, 4}));
    EXPECT_TRUE(wrong->activeSelf());
    EXPECT_FALSE(line->loop());
    EXPECT_EQ(path->LastResult(), PathManager::Result::Wrong);
}

TEST_F(PathDrawing, AFirstPointTooFarFromTheBaseShowsTheTooFarScreenOverTheDrawing) {
    // The refusal comes on the touch itself, with no move or release needed.
    Down(Screen({0, 0, 6}));
    EXPECT_TRUE(path->IsEndDrawPath());
    EXPECT_FALSE(path->IsStartDrawPath());
    EXPECT_TRUE(tooFar->activeSelf());
    EXPECT_TRUE(draw->activeSelf());
    EXPECT_EQ(Points(), 0u);
    EXPECT_EQ(path->LastResult(), PathManager::Result::TooFar);
}

TEST_F(PathDrawing, LeavingTheGroundForAnotherObjectRefusesTheRouteAtOnce) {
    Down(Screen({0, 0, -3}));
    // This is the top of the enemy wall. The finger is still down, so the refusal does not wait
    // for a release, and the one ground point already recorded stays in the list.
    Move(Screen({12, 2, 10}));
    EXPECT_TRUE(path->IsEndDrawPath());
    EXPECT_TRUE(wrong->activeSelf());
    EXPECT_EQ(Points(), 1u);
}

TEST_F(PathDrawing, RedrawRefillsTheBudgetWhileResetPathKeepsTheFill) {
    Down(Screen({0, 0, -3}));
    // Spends about 6 of 40, leaving the fill near 0.85, so a refill and a kept fill can be told
    // apart.
    Move(Screen({0, 0, 3}));
    Up(Screen({0, 0, 3}));
    const float spent = fill->fillAmount();
    ASSERT_LT(spent, 1);

    path->ResetPath();
    EXPECT_FALSE(path->IsEndDrawPath());
    EXPECT_EQ(Points(), 0u);
    EXPECT_EQ(line->positionCount(), 0);
    EXPECT_FLOAT_EQ(path->RemainingDistance(), 40);
    EXPECT_FLOAT_EQ(fill->fillAmount(), spent) << "the fill waits for the next recorded step";
    EXPECT_FALSE(draw->activeSelf()) << "no drawing screen";

    // Drawing works again after ResetPath although its screen is still hidden.
    Down(Screen({0, 0, -3}));
    Move(Screen({0, 0, 1}));
    EXPECT_EQ(Points(), 2u);
    Up(Screen({0, 0, 1}));
    // The second route ended 4 from its start and was refused too. Redraw clears that result,
    // fills the bar at once and shows the drawing screen again.
    path->Redraw();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    EXPECT_TRUE(draw->activeSelf());
    EXPECT_FALSE(line->loop());
    Down(Screen({0, 0, -3}));
    EXPECT_EQ(Points(), 1u) << "the next touch starts a new route";
}
} // namespace
