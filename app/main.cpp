/*
 * Parses the arguments into options, then hands them to the application's run.
 */
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    options.invocation = app::Invocation::FromMain(argc > 0 ? argv[0] : nullptr, args);
    // Any value here, even 0, ends the program before Run.
    if (auto exit = app::ParseCommandLine(args, options)) return *exit;
    return app::Run(options);
}
