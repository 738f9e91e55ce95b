#pragma once
#include <memory>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/WorldConfig.h"
#include "tests/support/EngineFixture.h"

namespace eng {
class Image;
class Text;
} // namespace eng
class UpgradeManager;
class PlayerMoney;
class UpgradePoints;

// A fresh run started as the game starts one (the upgrade store, then the save read from the
// data folder) with made-up worlds: world i has levelCounts[i] levels, level j of it copies a
// template named "Level i-j" (counted from 1).
class ProgressFixture : public EngineFixture {
protected:
    ProgressFixture();
    ~ProgressFixture() override;

    // A new run on the same data folder, started the same way.
    void NewRun();
    void MakeWorlds(const std::vector<int>& levelCounts);
    // A menu start over the made-up worlds with its picture and two labels, then the balance
    // keepers when missing; one frame.
    void RunMenuStart();
    // A scene object named `name` carrying a text label.
    static eng::Text* MakeLabel(const std::string& name, eng::GameObject* parent = nullptr);
    // The money and upgrade-point keepers (the upgrade store is made with every run).
    void MakeBalances();
    std::string ReadFile(const std::string& name) const;
    void WriteFile(const std::string& name, const std::string& bytes) const;
    // The events written to analytics.jsonl, one JSON object a line.
    std::vector<nlohmann::json> AnalyticsLines() const;

    UpgradeManager* upgrades() const;
    PlayerMoney* money() const;
    UpgradePoints* points() const;

    std::vector<std::unique_ptr<WorldConfig>> worlds_;
    std::vector<std::unique_ptr<LevelConfig>> levels_;
    std::vector<std::unique_ptr<eng::Template>> templates_;
    // The last menu start's picture and labels.
    eng::Ref<eng::Image> worldImage_;
    eng::Ref<eng::Text> worldText_, levelText_;

private:
    void StartRun();
};
