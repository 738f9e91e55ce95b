/*
 * Checks how the main camera maps between world and screen, and what builds on that: picking, ray
 * casts with layer masks, blending between virtual cameras and pointer events on 3D objects. The
 * fixture sets a portrait screen and a tagged camera that looks down at the origin, so the
 * expected screen positions can be worked out by hand. Boxes with colliders are what rays hit. The
 * tests run a frame after setting up or moving things, before they pick or read the camera again.
 */
#include "tests/support/EngineFixture.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ScreenPicker.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/PointerHandlers.h"

using namespace eng;

namespace {
class CameraTest : public EngineFixture {
protected:
    CameraTest() {
        // Half of this size, 270 by 480, is where the origin has to appear, since the camera looks
        // straight at it.
        eng::Screen::SetSize(540, 960);
        GameObject* g = GameObject::Create("Main Camera");
        g->SetTag("MainCamera");
        g->transform().SetPosition({0, 20, -20});
        g->transform().LookAt({0, 0, 0});
        cam = g->AddComponent<Camera>();
    }
    // Makes a box with a collider on a named layer. Position and size are separate, so a ground 1
    // thick centred at y = -0.5 has its top at y = 0.
    GameObject* Box(const char* name, const char* layer, Vec3 at, Vec3 size) {
        GameObject* g = GameObject::Create(name);
        g->SetLayer(Layers::NameToLayer(layer));
        g->transform().SetPosition(at);
        g->AddComponent<BoxCollider>([&](BoxCollider& b) { b.SetSize(size); });
        return g;
    }
    Camera* cam = nullptr;
};

float DistanceToRay(const Ray& r, Vec3 p) {
    Vec3 d = p - r.origin;
    // Takes away the part of d that runs along the ray and measures the rest, which needs a
    // direction of length 1. It measures to the whole line, so a point behind the origin can also
    // give 0.
    return (d - r.direction * Vec3::Dot(d, r.direction)).Length();
}
} // namespace

TEST_F(CameraTest, MainIsTheTaggedCamera) {
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // With the tagged camera switched off, main() falls back to the one without the tag.
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
}

TEST_F(CameraTest, WorldToScreenAndBackThroughTheSamePoint) {
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).x, 270, 1e-3);
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).y, 480, 1e-3);
    // z is the depth in front of the camera: 20 up and 20 back give 20 x sqrt(2), about 28.28.
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 0}).z, 20 * std::sqrt(2.0f), 1e-3);
    EXPECT_GT(cam->WorldToScreenPoint({3, 0, 0}).x, 270) << "the camera's right is the screen's right";
    EXPECT_GT(cam->WorldToScreenPoint({0, 0, 3}).y, 480) << "farther along the ground is higher on screen";
    const Vec3 points[] = {{0, 0, 0}, {4, 0, 5}, {-6, 1, -2}, {10, 3, 12}, {-1, -2, 30}};
    for (Vec3 p : points) {
        Vec3 s = cam->WorldToScreenPoint(p);
        Ray r = cam->ScreenPointToRay({s.x, s.y});
        EXPECT_NEAR(DistanceToRay(r, p), 0, 1e-3) << p.x << "," << p.y << "," << p.z;
        // Needed beside the distance check, which would also pass for a ray pointing the opposite
        // way.
        EXPECT_GT(Vec3::Dot(p - r.origin, r.direction), 0) << "the ray runs away from the camera";
        // Hands the depth from WorldToScreenPoint back in; without it a screen point stands for a
        // whole ray and not for one place.
        Vec3 back = cam->ScreenToWorldPoint({s.x, s.y}, s.z);
        EXPECT_NEAR(Vec3::Distance(back, p), 0, 1e-3);
    }
}

TEST_F(CameraTest, OnAWideScreenTheCameraShowsAndPicksInThePlayAreaOnly) {
    Box("Ground", "Ground", {0, -0.5f, 0}, {400, 1, 400});
    eng::Screen::SetSize(1280, 720); // the play area: x 437..842, the whole height
    Frames(1);
    EXPECT_FLOAT_EQ(cam->aspect(), 405.0f / 720.0f);
    Vec3 centre = cam->WorldToScreenPoint({0, 0, 0});
    // The area is 405 wide and starts at 437, so its middle is 437 + 202.5 = 639.5.
    EXPECT_NEAR(centre.x, 639.5f, 1e-3);
    EXPECT_NEAR(centre.y, 360, 1e-3);
    for (Vec3 p : {Vec3{4, 0, 5}, Vec3{-6, 1, -2}, Vec3{10, 3, 12}}) {
        Vec3 s = cam->WorldToScreenPoint(p);
        EXPECT_NEAR(DistanceToRay(cam->ScreenPointToRay({s.x, s.y}), p), 0, 1e-3) << p.x << "," << p.y << "," << p.z;
    }
    // The area's side edges are the edges of the view.
    const Vec3 forward = cam->transform().forward(), right = cam->transform().right();
    // Half the horizontal view angle, from half the vertical one, 30 degrees, and the aspect:
    // tan(30) x 0.5625 is about 0.325, which makes about 18 degrees.
    const float halfWidth = std::atan(std::tan(30 * Mathf::Deg2Rad) * 405.0f / 720.0f);
    for (float x : {437.0f, 842.0f}) {
        // Taken at mid height, so the ray leans only sideways and its angle from forward can be
        // compared directly.
        Vec3 d = cam->ScreenPointToRay({x, 360}).direction;
        EXPECT_NEAR(std::atan2(std::fabs(Vec3::Dot(d, right)), Vec3::Dot(d, forward)), halfWidth, 1e-3) << x;
    }

    EXPECT_EQ(ScreenPicker::Pick({639.5f, 360})->name(), "Ground");
    // Proves that the ray does hit the ground, so the null pick on the next line can only come
    // from the point lying outside the play area.
    ASSERT_TRUE(PhysicsWorld::Get().Raycast(cam->ScreenPointToRay({200, 360}))) << "the ground reaches that far";
    EXPECT_EQ(ScreenPicker::Pick({200, 360}), nullptr) << "but the bar beside the area shows nothing to pick";
}

TEST_F(CameraTest, RayThroughScreenPointHitsGroundPastMaskedOutLayer) {
    Box("Ground", "Ground", {0, -0.5f, 0}, {200, 1, 200});
    // A player's object floating between the camera and the ground point aimed at.
    Vec3 target{4, 0, 6};
    Ray aim{cam->transform().position(), (target - cam->transform().position()).Normalized()};
    // Put 10 units along the line to the target, which is about 33 units away, so the box is hit
    // well before the ground.
    Box("Base", "Player", aim.GetPoint(10), {2, 2, 2});
    Frames(1);
    Vec3 s = cam->WorldToScreenPoint(target);
    Ray ray = cam->ScreenPointToRay({s.x, s.y});
    auto& world = PhysicsWorld::Get();

    auto blocked = world.Raycast(ray);
    ASSERT_TRUE(blocked);
    EXPECT_EQ(blocked->gameObject->name(), "Base");
    EXPECT_EQ(ScreenPicker::Pick({s.x, s.y})->name(), "Base");

    // The inverted mask keeps every layer except Player, so the ray passes through the box and
    // reaches the ground behind it.
    auto hit = world.Raycast(ray, PhysicsWorld::kUnlimited, ~Layers::Mask("Player"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->layer, Layers::NameToLayer("Ground"));
    EXPECT_EQ(hit->gameObject->name(), "Ground");
    EXPECT_NEAR(Vec3::Distance(hit->point, target), 0, 0.01f);
    EXPECT_GT(hit->normal.y, 0.99f);

    // The box's centre is 10 away and its corners at most about 1.73 from that, so nothing lies
    // within 5 units.
    EXPECT_FALSE(world.Raycast(ray, 5.0f)) << "a short ray stops before anything";
    EXPECT_FALSE(world.Raycast(ray, PhysicsWorld::kUnlimited, Layers::Mask("Enemy")));
}

TEST_F(CameraTest, BrainBlendsToTheLiveVirtualCamera) {
    auto* brain = cam->gameObject()->AddComponent<CameraBrain>([](CameraBrain& b) {
        // One second of linear blending is 60 frames, which the frame counts below rely on.
        b.SetDefaultBlend({1.0f, BlendCurve::Linear});
    });
    auto makeVirtual = [](const char* name, Vec3 at, Vec3 lookAt, float fov, bool active) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(at);
        g->transform().LookAt(lookAt);
        // Set before the camera component is added, so the inactive one never gets to be live at
        // the start.
        g->SetActive(active);
        g->AddComponent<VirtualCamera>([&](VirtualCamera& v) { v.SetFieldOfView(fov); });
        return g;
    };
    // The small z offset keeps the view from being exactly straight down, where the direction
    // would run along the up axis.
    GameObject* draw = makeVirtual("DrawCam", {0, 40, 0.1f}, {0, 0, 0}, 50, true);
    GameObject* play = makeVirtual("PlayCam", {0, 15, -25}, {0, 0, 5}, 70, false);
    Frames(1);
    EXPECT_EQ(cam->transform().position(), draw->transform().position()) << "the first live camera is a cut";
    EXPECT_FALSE(brain->isBlending());

    play->SetActive(true);
    Frames(30);
    EXPECT_EQ(brain->liveCamera(), play->GetComponent<VirtualCamera>());
    EXPECT_TRUE(brain->isBlending());
    Vec3 mid = cam->transform().position();
    // Halfway from 40 to 15 is 27.5. Each frame moves y by about 0.42, so the tolerance allows for
    // roughly one frame more or less.
    EXPECT_NEAR(mid.y, 40 + (15 - 40) * 0.5f, 0.6f) << "halfway after half the time on a linear curve";

    // 61 frames in all, one more than the blend takes.
    Frames(31);
    EXPECT_FALSE(brain->isBlending());
    EXPECT_NEAR(Vec3::Distance(cam->transform().position(), play->transform().position()), 0, 1e-4);
    EXPECT_LT(Quat::Angle(cam->transform().rotation(), play->transform().rotation()), 0.1f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 70);

    // The live camera moving carries the main camera with it.
    play->transform().SetPosition({5, 15, -25});
    // One frame is enough, because following the camera that is already live starts no new blend.
    Frames(1);
    EXPECT_NEAR(cam->transform().position().x, 5, 1e-4);
}

namespace {
// Records the order of the pointer calls, so a repeated or missing one shows up in the comparison.
struct Hover final : eng::Component, eng::PointerEnterHandler, eng::PointerExitHandler {
    std::vector<std::string> seen;
    void OnPointerEnter(eng::PointerEventData&) override { seen.push_back("enter"); }
    void OnPointerExit(eng::PointerEventData&) override { seen.push_back("exit"); }
};
} // namespace

TEST_F(CameraTest, PointerEntersAndLeavesA3DObjectUnderTheMainCamera) {
    // Sits at the origin, in the middle of the view, so its screen position is easy to point at.
    GameObject* marker = Box("Marker", "Default", {0, 0, 0}, {2, 2, 2});
    auto* hover = marker->AddComponent<Hover>();
    Frames(1);
    Vec3 onScreen = cam->WorldToScreenPoint({0, 0, 0});
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerMove, {onScreen.x, onScreen.y});
    Frames(1);
    EXPECT_EQ(hover->seen, (std::vector<std::string>{"enter"}));
    // A point near the corner of the screen, far from the box, so the only change is that the
    // pointer leaves it.
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerMove, {5, 5});
    Frames(1);
    EXPECT_EQ(hover->seen, (std::vector<std::string>{"enter", "exit"}));
}
