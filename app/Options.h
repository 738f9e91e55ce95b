#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "app/Invocation.h"
#include "app/Pace.h"
#include "engine/input/Screen.h"

namespace app {

// What the command line asked for (docs/cli.md).
struct Options {
    std::string dataDir;
    bool headless = false;
    std::string scene;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::optional<uint32_t> seed;
    std::string dumpState;
    // The dump is also written while the game runs, every so many seconds of real time.
    std::optional<double> dumpEvery;
    std::string inputFile;
    // The screen the interface is laid out on: the window's size, or the virtual screen of a
    // headless run.
    int screenWidth = eng::Screen::kDefaultWidth;
    int screenHeight = eng::Screen::kDefaultHeight;
    std::string screenshot;
    std::optional<int> atFrame;
    // The window draws as fast as it can, without the frame-rate cap.
    bool uncapped = false;
    // The bot plays `levels` levels through the pointer, then the run ends.
    bool autoplay = false;
    std::optional<int> levels;
    // How quick the bot's eye and hand are; fast when not given.
    std::optional<Pace::Kind> pace;
    // A JSON line per level the bot played.
    std::string report;
    // Every log line on the terminal too, not only what the player should know.
    bool verbose = false;
    // The command as the player typed it, for advice that repeats it.
    Invocation invocation;
};

} // namespace app
