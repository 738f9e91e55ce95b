/*
 * Builds one shell command line, reads its output to the end, then turns the wait status into a
 * single number.
 */
#include "tests/support/RunConvoy.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

#ifndef CONVOY_BINARY
#define CONVOY_BINARY "convoy"
#endif

ConvoyRun RunConvoy(const std::string& args, const std::string& prefix, const std::string& env) {
    ConvoyRun run;
    // `env` follows the dummy setting, so its own SDL_AUDIODRIVER wins.
    std::string cmd = prefix + " env SDL_AUDIODRIVER=dummy " + env + " '" + CONVOY_BINARY + "' " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) run.output.append(buf.data(), n);
    int st = pclose(p);
    // Death by signal 9 gives 137.
    run.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return run;
}
