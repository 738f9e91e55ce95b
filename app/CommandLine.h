#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/Options.h"

namespace app {

// Parses the arguments. Returns the exit status when the run should stop here (0 after --help,
// 2 with a message on standard error for bad arguments), nothing when the game should run.
std::optional<int> ParseCommandLine(const std::vector<std::string>& args, Options& out);

} // namespace app
