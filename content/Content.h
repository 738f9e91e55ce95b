#pragma once

namespace eng {
class Engine;
}

namespace content {

// Registers every scene, template and asset of the game with the engine.
void RegisterAll(eng::Engine& engine);

// The scene a run opens with when none is asked for.
inline constexpr const char* kFirstScene = "Menu";

} // namespace content
