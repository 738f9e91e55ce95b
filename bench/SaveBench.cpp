// How long one whole save takes: serialise, encrypt, write a temporary file, flush it to disk
// and rename it. A level win does three in one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"
#include "game/Gameplay/SaveManager.h"
#include "game/Upgrades/UpgradeManager.h"

namespace {
void BM_SaveWholeRecord(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / ("convoy-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    eng::Log::SetEchoToStderr(false);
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
} // namespace
