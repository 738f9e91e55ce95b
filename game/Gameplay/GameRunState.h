#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "game/Gameplay/GameSaveData.h"

struct LevelConfig;
struct WorldConfig;

// The progress of one run, kept by the running engine so that a new engine is a new run: the
// live save record, whether the file has been read in this run and whether the file found could
// not be judged (SaveManager), the world list
// the menu was given and the world and level it selected (GameStartManager). Game code reads it
// through those classes' static names.
class GameRunState final : public eng::EngineSystem {
public:
    static GameRunState& Get();

    // A fresh record until the file is read.
    GameSaveData save;
    bool saveRead = false;
    // The file at the save's name was not read (no key could be stored): it is set aside before
    // a save of this run takes its name.
    bool saveFileUnread = false;

    // Empty until the menu start; kept across scene loads.
    std::vector<const WorldConfig*> worlds;
    const WorldConfig* selectedWorld = nullptr;
    const LevelConfig* selectedLevel = nullptr;

    void DumpSections(nlohmann::json& root) const override;
};
