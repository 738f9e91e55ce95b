#pragma once
#include <string>
#include <vector>

namespace app {

// How the player started the game, so that advice can repeat it: the program as they called it
// (`./play` names itself through CONVOY_COMMAND, else the name the program was run by) and the
// arguments they gave.
class Invocation {
public:
    static Invocation FromMain(const char* argv0, std::vector<std::string> args);

    // The command again as one shell line: `before` in front ("xvfb-run -a"), `extra` right
    // after the program ("--headless"), then the player's own arguments.
    std::string Line(const std::string& before = "", const std::string& extra = "") const;

    std::string program = "convoy";
    std::vector<std::string> args;
};

} // namespace app
