/*
 * Builds the run that the progress tests start from and the content they play with. The
 * constructor and NewRun share one start sequence, and NewRun keeps the data folder, which is how
 * a test sees what reached the disk. MakeWorlds owns the worlds, and RunMenuStart gives a menu
 * plain pointers to them, so each new set of worlds needs a menu start after it.
 */
#include "tests/game/ProgressFixture.h"

#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/PlayerMoney.h"
#include "game/UI/GameStartManager.h"
#include "game/Upgrades/UpgradeManager.h"
#include "game/Upgrades/UpgradePoints.h"

ProgressFixture::ProgressFixture() {
    StartRun();
}

ProgressFixture::~ProgressFixture() = default;

void ProgressFixture::NewRun() {
    Restart();
    StartRun();
}

// The store has to exist before the load, because loading also fills it with the saved upgrade
// levels.
void ProgressFixture::StartRun() {
    eng::GameObject::Create("Upgrades")->AddComponent<UpgradeManager>();
    SaveManager::Load();
}

void ProgressFixture::MakeBalances() {
    // The two keepers are made together, so finding one stands for both, and a second menu start
    // in the same scene adds no duplicates.
    if (PlayerMoney::Instance()) return;
    auto* keepers = eng::GameObject::Create("Balances");
    keepers->AddComponent<PlayerMoney>();
    keepers->AddComponent<UpgradePoints>();
}

void ProgressFixture::MakeWorlds(const std::vector<int>& levelCounts) {
    // Only the worlds are dropped. Earlier levels and templates stay owned by the fixture, so
    // plain pointers to them remain valid.
    worlds_.clear();
    for (size_t w = 0; w < levelCounts.size(); ++w) {
        auto world = std::make_unique<WorldConfig>();
        world->worldName = "World " + std::to_string(w + 1);
        world->worldSprite = "picture " + std::to_string(w + 1);
        for (int l = 0; l < levelCounts[w]; ++l) {
            auto name = "Level " + std::to_string(w + 1) + "-" + std::to_string(l + 1);
            // The build function is empty because the tests recognise a copied level by its name.
            templates_.push_back(std::make_unique<eng::Template>(name, [](eng::GameObject&) {}));
            auto level = std::make_unique<LevelConfig>();
            level->levelTemplate = templates_.back().get();
            // The pointer is taken before the move on the next line, after which `level` would be
            // null; the object's address does not change.
            world->levelsLists.push_back(level.get());
            levels_.push_back(std::move(level));
        }
        worlds_.push_back(std::move(world));
    }
}

void ProgressFixture::RunMenuStart() {
    auto* menu = eng::GameObject::Create("MenuStart");
    worldImage_ = eng::GameObject::Create("WorldImage", menu)->AddComponent<eng::Image>();
    worldText_ = MakeLabel("WorldText", menu);
    levelText_ = MakeLabel("LevelText", menu);
    menu->AddComponent<GameStartManager>([&](GameStartManager& g) {
        // The order is kept, so world index i in the record means worlds_[i].
        for (auto& w : worlds_) g.worlds.push_back(w.get());
        g._worldImage = worldImage_;
        g._worldText = worldText_;
        g._levelText = levelText_;
    });
    // After the menu start, so that their first frames read the loaded record.
    MakeBalances();
    Frames(1);
}

eng::Text* ProgressFixture::MakeLabel(const std::string& name, eng::GameObject* parent) {
    return eng::GameObject::Create(name, parent)->AddComponent<eng::Text>();
}

// A missing file reads as an empty string, so a test that cares about presence has to check it
// separately.
std::string ProgressFixture::ReadFile(const std::string& name) const {
    std::ifstream in(dataDir() / name, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void ProgressFixture::WriteFile(const std::string& name, const std::string& bytes) const {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a following load. Existing content is replaced.
    std::ofstream(dataDir() / name, std::ios::binary) << bytes;
}

std::vector<nlohmann::json> ProgressFixture::AnalyticsLines() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(dataDir() / "analytics.jsonl");
    // A line that is not JSON makes the parser throw and so fails the test; a missing file gives
    // an empty list.
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

UpgradeManager* ProgressFixture::upgrades() const {
    return UpgradeManager::Instance();
}
PlayerMoney* ProgressFixture::money() const {
    return PlayerMoney::Instance();
}
UpgradePoints* ProgressFixture::points() const {
    return UpgradePoints::Instance();
}
