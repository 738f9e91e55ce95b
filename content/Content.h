#pragma once
#include "game/Gameplay/Flow/SceneNames.h"

namespace eng {
class Engine;
}

namespace content {

// Reads and checks every data file of the game (data/*.json), once per process. Called at
// start-up, before anything is built from the data; a bad file throws a DataError.
void LoadData();

// Registers every scene, template and asset of the game with the engine, and starts the run on it
// (the run's keepers and the save are there before the first scene).
void RegisterAll(eng::Engine& engine);

// The scene a run opens with when none is asked for.
inline constexpr const char* kFirstScene = SceneNames::kMenu;

} // namespace content
