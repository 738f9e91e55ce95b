#pragma once
#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace content {

// Registers every scene, template and asset of the game with the engine.
void RegisterAll(eng::Engine& engine);

// Reads and checks the designers' data files in content/data/. A bad file or value gives the
// message (naming the file, the entry and the value); the run must not start then.
std::optional<std::string> LoadData();

// The scene a run opens with when none is asked for.
inline constexpr const char* kFirstScene = "Menu";

} // namespace content
