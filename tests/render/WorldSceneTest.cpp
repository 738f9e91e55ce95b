/*
 * Runs a whole registered scene for five simulated seconds without drawing, then draws a single
 * frame and checks it. Movement is judged by the agents' mean z, the camera by its distance to the
 * gameplay camera, and the picture by one pixel on each base.
 */
#include <cstdlib>
#include <memory>

#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenGl.h"

#include "content/Content.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/render/WorldSnapshot.h"

using namespace eng;

// The "WorldTest" battlefield run for a few seconds, then drawn: units have walked round the wall
// towards the base, the camera has blended to the play view, and the picture shows both sides.
TEST_F(EngineFixture, WorldTestSceneRunsAndDraws) {
    std::unique_ptr<Window> window;
    if (auto why = offscreen_gl::Open(540, 960, window)) GTEST_SKIP() << "no GL here: " << *why;
    {
        WorldRenderPass pass;
        // Declared after the window and inside the block, so the renderer and the pass are
        // destroyed while the window is still open.
        Renderer renderer(*window);
        renderer.AddPass(&pass);

        content::RegisterAll(engine());
        engine().scenes().LoadNow("WorldTest");
        // Gives the mean z of the agents at the moment of the call, so it serves for before and
        // after. With no agents it is 0/0, a NaN, and the comparison below fails.
        auto startZ = [&] {
            float z = 0;
            auto agents = engine().FindAll<NavMeshAgent>();
            for (auto* a : agents) z += a->transform().position().z;
            return z / agents.size();
        };
        float before = startZ();
        Frames(60 * 5);
        EXPECT_LT(startZ(), before - 5) << "the units walk towards the base";
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        EXPECT_LT(Vec3::Distance(cam->transform().position(), engine().Find("GameplayCamera")->transform().position()),
                  1e-3f);

        // The renderer joins for one frame only and is taken out again, so the engine keeps no
        // pointer to this local object. The ASSERT above can return early only before it has
        // joined.
        engine().AddSystem(&renderer);
        Frames(1);
        engine().RemoveSystem(&renderer);
        WorldSnapshot shot = WorldSnapshot::Read(540, 960);
        if (const char* out = std::getenv("CONVOY_WORLD_SCENE_SHOT")) {
            EXPECT_TRUE(shot.SavePng(out));
        }
        Vec3 base = cam->WorldToScreenPoint(engine().Find("PlayerBase")->transform().position() + Vec3{0, 1, 0});
        Vec3 enemy = cam->WorldToScreenPoint(engine().Find("EnemyBase")->transform().position() + Vec3{0, 1.5f, 0});
        Color b = shot.At(static_cast<int>(base.x), static_cast<int>(base.y));
        Color e = shot.At(static_cast<int>(enemy.x), static_cast<int>(enemy.y));
        EXPECT_GT(b.b, b.r + 0.3f);
        EXPECT_GT(e.r, e.b + 0.3f);
        EXPECT_GT(pass.lastInstanceCount(), 30);
        engine().DestroyAllNow();
    }
}
