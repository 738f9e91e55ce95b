#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Vec2.h"
#include "tests/support/EngineFixture.h"

// The real menu scene, run headless, with what a player sees of it read from the state dump.
class MenuScene : public EngineFixture {
protected:
    MenuScene();

    // The save the run has read, as if the file held it, before the menu starts.
    void WriteSave(int money, int points, const std::vector<std::string>& bought);
    // Loads "Menu" and runs its first frames.
    void StartMenu();
    // The player quits and starts the game again on the same data folder.
    void NewRun();
    nlohmann::json Dump();
    // The "menu" section of the dump.
    nlohmann::json Menu() { return Dump()["menu"]; }
    // A finger's tap on a screen pixel, and a few frames for it to take effect.
    void TapAt(eng::Vec2 screen, int frames = 3);
    void TapAt(const nlohmann::json& screen, int frames = 3);
    // The tab of a window type ("Shop", "Base", ...), tapped where the dump says it is.
    void TapTab(const std::string& type);
    // A press at `from` dragged to `to`.
    void Drag(eng::Vec2 from, eng::Vec2 to);
    // The text of the active label named `name`.
    std::string Label(const std::string& name);
};
