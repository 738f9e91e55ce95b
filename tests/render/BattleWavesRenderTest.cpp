#include <dlfcn.h>

#include <cstdlib>
#include <memory>

#include "tests/support/EngineFixture.h"
#include "tests/support/TapOn.h"

#include "content/Content.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderPass.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/render/WorldSnapshot.h"
#include "game/Gameplay/Enemy.h"
#include "game/Gameplay/EnemyBase.h"
#include "game/Gameplay/EnemyHealth.h"

using namespace eng;

// The first level drawn after its enemy base was hit hard: the base burns, its loot bar is part
// full, and its units walk at the player's base, drawn red on the sand.
TEST_F(EngineFixture, TheFirstLevelsWavesAreDrawnWalkingAtTheBase) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (const char* lib : {"libEGL.so.1", "libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(lib, RTLD_NOW | RTLD_NODELETE); // see WorldRenderTest
    std::unique_ptr<Window> window;
    if (auto why = Window::Open({"Waves", 540, 960}, window)) GTEST_SKIP() << "no GL here: " << *why;
    {
        WorldRenderPass world;
        UiRenderPass ui;
        Renderer renderer(*window);
        renderer.AddPass(&world);
        renderer.AddPass(&ui);

        content::RegisterAll(engine());
        engine().scenes().LoadNow("Menu");
        Frames(2);
        TapOn(*engine().Find("StartButton"));
        Frames(4);
        ASSERT_EQ(engine().scenes().current(), "GameScene");
        auto bases = engine().FindAll<EnemyBase>();
        ASSERT_EQ(bases.size(), 1u);
        EnemyHealth* health = bases[0]->GetComponent<EnemyHealth>();
        health->GetDamage(health->StartHealth() * 0.55f);
        Frames(60 * 19);
        ASSERT_GE(engine().FindAll<Enemy>().size(), 3u);

        engine().AddSystem(&renderer);
        Frames(1);
        engine().RemoveSystem(&renderer);
        WorldSnapshot shot = WorldSnapshot::Read(540, 960);
        if (const char* out = std::getenv("CONVOY_WAVES_SHOT")) {
            EXPECT_TRUE(shot.SavePng(out));
        }
        // Each unit's body is red where the camera shows it.
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr);
        int red = 0;
        for (const Enemy* unit : engine().FindAll<Enemy>()) {
            Vec3 at = cam->WorldToScreenPoint(unit->transform().position() + Vec3{0, 0.8f, 0});
            Color c = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
            red += c.r > c.g + 0.25f && c.r > c.b + 0.25f;
        }
        EXPECT_GE(red, 3);
        engine().DestroyAllNow();
    }
}
