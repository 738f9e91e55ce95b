// One headless frame of the "Horde" scene: 5000 walkers on the shared flow field, each an object
// of four components of which only the walker has a per-frame hook, the guns by the base and
// their shots. The engine's share of a frame is visiting the components with hooks to run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"

namespace {

void BM_HordeFrame(benchmark::State& state) {
    // Starting a run reads the save: keep it in a folder of its own.
    const auto data = std::filesystem::temp_directory_path() / ("convoy-horde-bench-" + std::to_string(::getpid()));
    eng::Log::SetEcho(eng::LogEcho::None);
    {
        eng::Engine engine;
        eng::DataFolder::Set(data);
        content::RegisterAll(engine);
        engine.scenes().LoadNow("Horde");
        // Until the first walkers reach the base and the guns shoot: the scene's steady state.
        engine.StepFrames(600);
        for (auto _ : state) engine.StepFrames(1);
        state.counters["objects"] = static_cast<double>(engine.objects().size());
        engine.DestroyAllNow();
    }
    eng::Log::SetEcho(eng::LogEcho::Player);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_HordeFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace
