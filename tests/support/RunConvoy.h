#pragma once
#include <string>

// Runs the built convoy executable with arguments (a shell word list) and collects what it
// printed on both streams and its exit status.
struct ConvoyRun {
    int status = -1;
    std::string output;
};

// `prefix` goes before the command, e.g. "env -u DISPLAY". Sound goes to SDL's dummy driver
// unless `env` (assignments such as "SDL_AUDIODRIVER=disk") says otherwise.
ConvoyRun RunConvoy(const std::string& args, const std::string& prefix = "", const std::string& env = "");
