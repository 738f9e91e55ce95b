// Headless levels as the bot plays them: from the menu's START, the route, GO!, the fight with the
// bot at the board, the result and on to the next level, for three minutes of game time in fixed
// 1/60 s frames (1-1 and most of 1-2 on a fresh save). The figure that matters is how many times
// faster than real time it runs.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/input/Screen.h"
#include "engine/prefs/DataFolder.h"

namespace {

constexpr int kLevelFrames = 3 * 60 * 60;

void BM_AutoplayLevel(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("convoy-autoplay-bench-" + std::to_string(::getpid()));
    eng::Log::SetEcho(eng::LogEcho::None);
    content::LoadData();
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        eng::Engine engine;
        eng::DataFolder::Set(data.string());
        eng::Random::Seed(1);
        eng::Screen::SetSize(540, 960);
        content::RegisterAll(engine);
        engine.scenes().LoadNow("Menu");
        eng::WallClock::SetSimulated(eng::WallClock::Now());
        // More levels than three minutes hold: the bot never stops on its own here.
        app::Autoplay bot(engine, 1000);
        for (int frame = 0; frame < kLevelFrames; ++frame) {
            bot.BeforeFrame(frame);
            engine.Step(1.0f / 60.0f);
        }
        engine.DestroyAllNow();
    }
    eng::Log::SetEcho(eng::LogEcho::Player);
    std::filesystem::remove_all(data);
    state.counters["xRealTime"] =
        benchmark::Counter(180.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_AutoplayLevel)->Unit(benchmark::kMillisecond)->MinTime(2.0);
