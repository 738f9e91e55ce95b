// One headless frame of the first world's last level after its three enemy bases have been hit
// and left releasing for a while: the units walking and crowding at the player's base, their
// triggers and animations, the bases' timers and the board beside them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "game/Gameplay/Enemies/Enemy.h"
#include "game/Gameplay/Enemies/EnemyBase.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Save/SaveManager.h"

namespace {

void BM_BattleWavesFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("convoy-waves-bench-" + std::to_string(::getpid()));
    eng::Log::SetEcho(eng::LogEcho::None);
    {
        eng::Engine engine;
        eng::DataFolder::Set(data);
        content::RegisterAll(engine);
        SaveManager::SaveData().levelIndex = 2;
        SaveManager::Save();
        engine.scenes().LoadNow("Menu");
        engine.StepFrames(2);
        engine.scenes().LoadNow("GameScene");
        engine.StepFrames(4);
        for (EnemyBase* base : engine.FindAll<EnemyBase>()) base->GetComponent<EnemyHealth>()->GetDamage(1);
        engine.StepFrames(static_cast<int>(state.range(0)) * 60);
        for (auto _ : state) engine.StepFrames(1);
        state.counters["units"] = static_cast<double>(engine.FindAll<Enemy>().size());
        engine.DestroyAllNow();
    }
    eng::Log::SetEcho(eng::LogEcho::Player);
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_BattleWavesFrame)->Arg(20)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
