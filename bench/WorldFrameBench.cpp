// One drawn frame of a crowded battlefield in an offscreen window (Mesa's software GL here):
// 2000 units, the ground, a route line, a few effects, bars over 200 units.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cstdlib>
#include <memory>

#include "engine/anim/LineRenderer.h"
#include "engine/anim/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/scene3d/PrimitiveRenderer.h"
#include "engine/scene3d/WorldBar.h"

namespace {

void BuildField(int units) {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 60, -70});
    cam->transform().LookAt({0, 0, 0});
    cam->AddComponent<eng::Camera>();
    auto prim = [](eng::Vec3 at, eng::PrimitiveShape shape, eng::Vec3 size, eng::Color c) {
        eng::GameObject* g = eng::GameObject::Create("Prim");
        g->transform().SetPosition(at);
        return g->AddComponent<eng::PrimitiveRenderer>([&](eng::PrimitiveRenderer& p) {
            p.SetShape(shape);
            p.SetSize(size);
            p.SetColor(c);
        });
    };
    prim({0, 0, 0}, eng::PrimitiveShape::Plane, {200, 1, 200}, {0.35f, 0.6f, 0.3f})->SetCastsShadow(false);
    for (int i = 0; i < units; ++i) {
        // Fifty units to a row: unit 0 stands at x -90, z -60, unit 49 at x 86.4, and unit 1999 in
        // row 39 at z 57.
        eng::Vec3 at{-90.0f + (i % 50) * 3.6f, 1, -60.0f + (i / 50) * 3.0f};
        auto* p = prim(at, i % 2 ? eng::PrimitiveShape::Capsule : eng::PrimitiveShape::Box, {0.8f, 1, 0.8f},
                       {0.9f, 0.15f, 0.12f});
        // Multiples of ten are even, so the bars sit over boxes and never over capsules.
        if (i % 10 == 0) p->gameObject()->AddComponent<eng::WorldBar>([](eng::WorldBar& b) { b.SetFill(0.5f); });
    }
    auto* line = eng::GameObject::Create("Route")->AddComponent<eng::LineRenderer>();
    line->SetPositions({{-30, 0.1f, -30}, {30, 0.1f, -30}, {30, 0.1f, 30}, {-30, 0.1f, 30}});
    line->SetLoop(true);
    for (int i = 0; i < 8; ++i) {
        eng::GameObject* fx = eng::GameObject::Create("Fx");
        fx->transform().SetPosition({-40.0f + i * 10, 1, 0});
        fx->AddComponent<eng::ParticleEffect>([](eng::ParticleEffect& p) {
            eng::ParticleSettings s;
            s.looping = true;
            s.rate = 60;
            p.SetSettings(s);
        });
    }
}

void BM_WorldFrame(benchmark::State& state) {
    // The final 0 keeps a driver already set in the environment. This has to come before Open,
    // since SDL picks its video driver when video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<eng::Window> window;
    if (auto why = eng::Window::Open({"Bench", 540, 960}, window)) {
        state.SkipWithError(why->c_str());
        return;
    }
    {
        // This inner scope takes down the renderer, the pass and the engine, in that order, while
        // the window declared outside it still exists.
        eng::Engine engine;
        eng::WorldRenderPass pass;
        eng::Renderer renderer(*window);
        renderer.AddPass(&pass);
        BuildField(static_cast<int>(state.range(0)));
        // Stepping happens before the timed loop, so only drawing is measured, on a field already
        // in motion.
        engine.StepFrames(60);
        for (auto _ : state) {
            renderer.OnRender();
            // GL may queue commands; waiting for them to finish puts their execution inside the
            // measured time, not just their submission.
            glFinish();
        }
        state.counters["instances"] = pass.lastInstanceCount();
        // The objects go while the engine, pass and renderer are still alive.
        engine.DestroyAllNow();
    }
}

} // namespace

// The 2000 reaches BuildField through state.range(0) and fills 40 rows.
BENCHMARK(BM_WorldFrame)->Arg(2000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
