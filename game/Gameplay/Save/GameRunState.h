#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"
#include "game/Gameplay/Save/GameSaveData.h"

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
    // The indices of that world and level; -1 before the menu start.
    int selectedWorldIndex = -1;
    int selectedLevelIndex = -1;

    struct LevelIndices {
        int world = 0;
        int level = 0;
        bool operator==(const LevelIndices&) const = default;
    };
    // The level being played: the selection, or the saved level when nothing is selected. After a
    // win the save has moved on while a restart replays the selection.
    LevelIndices PlayedLevel() const;
    // A level won and then restarted: the save already names a later one.
    bool IsReplayOfAWonLevel() const;

    void DumpSections(nlohmann::json& root) const override;
};
