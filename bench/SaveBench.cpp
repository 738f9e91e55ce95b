// How long one whole save takes: serialise, encrypt, write a temporary file, flush it to disk
// and rename it. A level win does three in one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Upgrades/UpgradeManager.h"

namespace {
void BM_SaveWholeRecord(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("convoy-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    eng::Log::SetEcho(eng::LogEcho::None);
    {
        eng::Engine engine;
        eng::DataFolder::Set(dir);
        eng::GameObject::Create("Upgrades")->AddComponent<UpgradeManager>();
        auto& d = SaveManager::SaveData();
        for (int i = 0; i < 12; ++i) d.boughtTaskNames.push_back("Contract" + std::to_string(i));
        UpgradeManager::Instance()->AddParameter("WarehouseUpgradeParam", 4);
        UpgradeManager::Instance()->AddParameter("BaseHealthUpgradeParam", 7);
        for (auto _ : state) SaveManager::Save();
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveWholeRecord)->Unit(benchmark::kMicrosecond);

// Handing a loaded list of N distinct upgrade keys to the store: linear in N (a hash index per
// key), where a search of the list per entry made 100,000 entries take half a minute.
void BM_LoadUpgradeList(benchmark::State& state) {
    eng::Log::SetEcho(eng::LogEcho::None);
    eng::Engine engine;
    auto* store = eng::GameObject::Create("Upgrades")->AddComponent<UpgradeManager>();
    std::vector<UpgradeEntry> list;
    for (int64_t i = 0; i < state.range(0); ++i) list.emplace_back("UpgradeParam" + std::to_string(i), 1.0f);
    for (auto _ : state) store->LoadFromSaveData(&list);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadUpgradeList)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Unit(benchmark::kMillisecond)->Complexity();
} // namespace
