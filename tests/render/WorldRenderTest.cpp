/*
 * Renders small hand-built scenes into a 540 by 960 offscreen window and judges the picture by the
 * colour of chosen pixels. The fixture puts a world pass into a renderer and the renderer into the
 * engine as a system, so stepping frames also draws. A test places a camera and objects, steps
 * frames, takes a snapshot, then projects world points through the main camera to find the pixels
 * to read. The checks compare colour channels with margins that leave room for shading.
 */
#include <memory>

#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenGl.h"

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/render/WorldSnapshot.h"
#include "engine/scene3d/PrimitiveRenderer.h"
#include "engine/scene3d/WorldBar.h"
#include "engine/scene3d/WorldLabel.h"

using namespace eng;

namespace {
// A small battlefield in an offscreen window: needs no display.
class WorldRender : public EngineFixture {
protected:
    void SetUp() override {
        // Without GL the test is skipped with pass and renderer still null, and TearDown runs all
        // the same.
        if (auto why = offscreen_gl::Open(540, 960, window)) GTEST_SKIP() << "no GL here: " << *why;
        pass = std::make_unique<WorldRenderPass>();
        renderer = std::make_unique<Renderer>(*window);
        renderer->AddPass(pass.get());
        engine().AddSystem(renderer.get());
    }
    void TearDown() override {
        // The renderer is null after a skipped SetUp. It leaves the engine first so that no frame
        // can reach it again, the objects go while the GL context still exists, and the window
        // goes last because the renderer was built on it.
        if (renderer) engine().RemoveSystem(renderer.get());
        engine().DestroyAllNow();
        pass.reset();
        renderer.reset();
        window.reset();
    }
    GameObject* Prim(const char* name, PrimitiveShape shape, Vec3 at, Vec3 size, Color c) {
        GameObject* g = GameObject::Create(name);
        g->transform().SetPosition(at);
        g->AddComponent<PrimitiveRenderer>([&](PrimitiveRenderer& p) {
            p.SetShape(shape);
            p.SetSize(size);
            p.SetColor(c);
        });
        return g;
    }
    // Reads whatever is frontmost at that pixel, so the point must be on screen and on a surface
    // the main camera can see. Fractions of a pixel are cut off.
    Color ColorAt(const WorldSnapshot& s, Vec3 world) {
        Vec3 p = Camera::main()->WorldToScreenPoint(world);
        return s.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<WorldRenderPass> pass;
    std::unique_ptr<Renderer> renderer;
};
} // namespace

TEST_F(WorldRender, BattlefieldShowsLitPrimitivesLineAndParticles) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 18, -16});
    cam->transform().LookAt({0, 0, 2});
    cam->AddComponent<Camera>();

    const Color grass{0.35f, 0.62f, 0.3f}, blue{0.2f, 0.4f, 0.95f}, red{0.9f, 0.15f, 0.12f}, gold{0.95f, 0.75f, 0.2f};
    Prim("Ground", PrimitiveShape::Plane, {0, 0, 0}, {40, 1, 40}, grass)
        ->GetComponent<PrimitiveRenderer>()
        ->SetCastsShadow(false);
    Prim("Base", PrimitiveShape::Box, {0, 1, -6}, {4, 2, 4}, blue);
    Prim("Tower", PrimitiveShape::Cylinder, {-5, 1.5f, -6}, {1.5f, 3, 1.5f}, blue);
    Prim("EnemyBase", PrimitiveShape::Box, {0, 1.5f, 12}, {5, 3, 5}, red);
    for (int i = 0; i < 6; ++i) Prim("Zombie", PrimitiveShape::Capsule, {-6.0f + i * 2.4f, 1, 6}, {0.8f, 1, 0.8f}, red);
    Prim("Loot", PrimitiveShape::Sphere, {6, 0.6f, 0}, {1.2f, 1.2f, 1.2f}, gold);
    Prim("Tyre", PrimitiveShape::Torus, {-6, 0.3f, 0}, {2, 2, 2}, {0.15f, 0.15f, 0.15f});

    auto* line = GameObject::Create("Route")->AddComponent<LineRenderer>();
    // The loop adds the closing side from the last point back to the first. The middle of the
    // first side, x 0 and z -2, is where the route's colour is read.
    line->SetPositions({{-3, 0.1f, -2}, {3, 0.1f, -2}, {4, 0.1f, 3}, {-4, 0.1f, 3}});
    line->SetLoop(true);
    line->SetWidth(0.35f);
    line->SetColor({1, 1, 1, 1});

    GameObject* flame = GameObject::Create("Flame");
    flame->transform().SetPosition({2.5f, 1, -4});
    flame->transform().LookAt({2.5f, 1, 4});
    flame->AddComponent<ParticleEffect>([](ParticleEffect& p) {
        ParticleSettings s;
        s.looping = true;
        s.rate = 120;
        s.speed = 6;
        s.startSize = 0.8f;
        s.endSize = 0.3f;
        p.SetSettings(s);
    });
    // The bar and its label share one child of the enemy base; their offsets of 2.5 and 3.4 keep
    // the text above the bar.
    GameObject* bar = GameObject::Create("Bar", &*engine().Find("EnemyBase"));
    bar->AddComponent<WorldBar>([](WorldBar& b) {
        b.SetFill(0.6f);
        b.SetOffset({0, 2.5f, 0});
        b.SetSize({4, 0.4f});
    });
    bar->AddComponent<WorldLabel>([](WorldLabel& l) {
        l.SetText("Враг 60%");
        l.SetOffset({0, 3.4f, 0});
        l.SetHeight(0.9f);
    });

    // Half a second lets the flame fill: at speed 6 a particle needs about a quarter of a second
    // to get from z -4 to the point read at z -2.5.
    Frames(30);
    WorldSnapshot shot = WorldSnapshot::Read(540, 960);
    if (const char* out = std::getenv("CONVOY_WORLD_SHOT")) {
        EXPECT_TRUE(shot.SavePng(out));
    }
    // Ground, base, tower, enemy base, loot and tyre make 6, and the six zombies bring it to 12.
    // The line, particles, bar and label are not in this count.
    EXPECT_EQ(pass->lastInstanceCount(), 12);

    auto near = [](Color c, Color want, float tol) {
        return std::fabs(c.r - want.r) < tol && std::fabs(c.g - want.g) < tol && std::fabs(c.b - want.b) < tol;
    };
    Color sky = shot.At(270, 955);
    Color base = ColorAt(shot, {0, 2, -6});       // the top face
    Color enemy = ColorAt(shot, {0, 1.5f, 9.5f}); // the face towards the camera
    Color ground = ColorAt(shot, {8, 0, -8});
    Color route = ColorAt(shot, {0, 0.1f, -2});
    Color fire = ColorAt(shot, {2.5f, 1, -2.5f});
    EXPECT_GT(sky.b, sky.r) << "sky behind everything";
    // The box's own colour has 0.75 more blue than red, so the margin of 0.3 still holds when
    // shading halves it.
    EXPECT_GT(base.b, base.r + 0.3f) << "player side is blue, and faces are not culled away";
    EXPECT_GT(enemy.r, enemy.b + 0.3f) << "enemy side is red";
    EXPECT_GT(ground.g, ground.r) << "grass";
    EXPECT_TRUE(near(route, {1, 1, 1}, 0.15f)) << "the route line: " << route.r << " " << route.g << " " << route.b;
    EXPECT_GT(fire.r, 0.8f) << "flame particles";
    EXPECT_GT(fire.r, fire.b + 0.3f);
    // Lit: the sunny top of the base is brighter than its face turned from the sun.
    Color front = ColorAt(shot, {0, 1, -8});
    EXPECT_GT(base.b, front.b + 0.1f);
}

TEST_F(WorldRender, ABarLiesInItsObjectsPlaneWhenToldAndFadesWithItsOpacity) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 18, -16});
    cam->transform().LookAt({0, 0, 2});
    cam->AddComponent<Camera>();
    const Color grass{0.35f, 0.62f, 0.3f}, magenta{1, 0, 1, 1};
    Prim("Ground", PrimitiveShape::Plane, {0, 0, 0}, {40, 1, 40}, grass)
        ->GetComponent<PrimitiveRenderer>()
        ->SetCastsShadow(false);
    // Three bars lying flat on the ground, face up: opaque, half faded and faded out.
    const float xs[] = {-6, 0, 6}, alphas[] = {1, 0.5f, 0};
    for (int i = 0; i < 3; ++i) {
        GameObject* flat = GameObject::Create("Bar");
        // Raised by 0.05 so that the bar and the ground do not share a plane and fight over depth.
        flat->transform().SetPosition({xs[i], 0.05f, 0});
        // Forward points down and up points along +z, so the 4 by 3 bar reaches 2 units to each
        // side and covers z from -1.5 to 1.5. The points read at z 1.1 lie inside it.
        flat->transform().SetRotation(Quat::LookRotation({0, -1, 0}, {0, 0, 1}));
        flat->AddComponent<WorldBar>([&](WorldBar& b) {
            b.SetFacesCamera(false);
            b.SetOffset({0, 0, 0});
            b.SetSize({4, 3});
            b.SetFill(1);
            b.SetFillColor(magenta);
            b.SetAlpha(alphas[i]);
        });
    }
    Frames(2);
    WorldSnapshot shot = WorldSnapshot::Read(540, 960);
    const Color opaque = ColorAt(shot, {-6, 0, 1.1f}), half = ColorAt(shot, {0, 0, 1.1f}),
                gone = ColorAt(shot, {6, 0, 1.1f});
    // Lying flat, the bar covers ground 3 units deep, far more than a camera-facing bar of its
    // height would seen from this high.
    EXPECT_GT(opaque.r, 0.8f);
    EXPECT_LT(opaque.g, 0.2f);
    // Mixed evenly with the unlit grass colour, magenta gives red 0.675 against 0.35 for bare
    // ground, and green 0.31 against 0 for the opaque bar, so both margins of 0.2 are met.
    EXPECT_GT(half.r, gone.r + 0.2f) << "half faded shows half";
    EXPECT_GT(half.g, opaque.g + 0.2f);
    EXPECT_NEAR(gone.g, ColorAt(shot, {6, 0, 6}).g, 0.05f) << "a faded bar is not drawn";
}
