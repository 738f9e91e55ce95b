#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "game/Gameplay/GameSaveData.h"

struct LevelConfig;
struct WorldConfig;

// The progress of one run, kept by the running engine so that a new engine is a new run: the
// live save record and whether the file has been read in this run (SaveManager), the world list
// the menu was given and the world and level it selected (GameStartManager). Game code reads it
// through those classes' static names.
class GameRunState final : public eng::EngineSystem {
public:
    static GameRunState& Get();

    // A fresh record until the file is read.
    GameSaveData save;
    bool saveRead = false;

    // Empty until the menu start; kept across scene loads.
    std::vector<const WorldConfig*> worlds;
    const WorldConfig* selectedWorld = nullptr;
    const LevelConfig* selectedLevel = nullptr;

    void DumpSections(nlohmann::json& root) const override;
};
