// One drawn frame of the main menu in an offscreen window (Mesa's software GL here): the sky, the
// dunes, the world's picture, the labels and the start control, through the same passes as the game.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/prefs/DataFolder.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderPass.h"
#include "engine/render/WorldRenderPass.h"

namespace {

void BM_MenuFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<eng::Window> window;
    if (auto why = eng::Window::Open({"Bench", 540, 960}, window)) {
        state.SkipWithError(why->c_str());
        return;
    }
    // The menu reads and writes the save: keep it in a folder of its own.
    const auto data = std::filesystem::temp_directory_path() / ("convoy-menu-bench-" + std::to_string(::getpid()));
    eng::Log::SetEcho(eng::LogEcho::None);
    {
        eng::Engine engine;
        eng::DataFolder::Set(data);
        eng::WorldRenderPass world;
        eng::UiRenderPass ui;
        eng::Renderer renderer(*window);
        renderer.AddPass(&world);
        renderer.AddPass(&ui);
        content::RegisterAll(engine);
        engine.scenes().LoadNow("Menu");
        engine.StepFrames(30);
        // Labels and pictures are made on the first frames they show; time the frames after.
        for (int i = 0; i < 3; ++i) renderer.OnRender();
        glFinish();
        for (auto _ : state) {
            renderer.OnRender();
            glFinish();
        }
        engine.DestroyAllNow();
    }
    eng::Log::SetEcho(eng::LogEcho::Player);
    std::filesystem::remove_all(data);
}

} // namespace

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);
