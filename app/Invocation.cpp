/*
 * Keeps the command the program was started with and rebuilds it as one shell line. The program
 * and its arguments are quoted word by word, but `before` and `extra` go in verbatim, so callers
 * pass them ready for the shell.
 */
#include "app/Invocation.h"
#include "engine/core/GccFalseWarnings.h"

#include <cstdlib>

namespace app {

namespace {
// A word the shell reads back as it is, quoted when it holds anything but plain characters.
std::string ShellWord(const std::string& word) {
    // An empty word is not plain: it becomes '' and so keeps its place as an argument.
    const bool plain = !word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                               "0123456789_./=:,+-@%") == std::string::npos;
    if (plain) return word;
    std::string quoted = "'";
    // No quote can stand inside single quotes, so each closes them, adds an escaped one and
    // reopens: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
} // namespace

Invocation Invocation::FromMain(const char* argv0, std::vector<std::string> args) {
    Invocation run;
    if (const char* launcher = std::getenv("CONVOY_COMMAND"); launcher && *launcher)
        run.program = launcher;
    else if (argv0 && *argv0)
        run.program = argv0;
    run.args = std::move(args);
    return run;
}

std::string Invocation::Line(const std::string& before, const std::string& extra) const {
    std::string line = before.empty() ? "" : before + " ";
    line += ShellWord(program);
    CONVOY_STRING_SUM_BEGIN
    if (!extra.empty()) line += " " + extra;
    for (const std::string& a : args) line += " " + ShellWord(a);
    CONVOY_STRING_SUM_END
    return line;
}

} // namespace app
