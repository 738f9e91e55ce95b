#pragma once
#include <cstdint>
#include <optional>
#include <string>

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
    std::string inputFile;
};

} // namespace app
