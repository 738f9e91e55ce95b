#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

std::optional<int> ParseCommandLine(const std::vector<std::string>& args, Options& out) {
    CLI::App cli{"Merge Convoy: merge items on the board, send cars down the route you draw.", "convoy"};
    cli.add_option("--data-dir", out.dataDir, "Folder for the save, preferences, log and events")
        ->type_name("DIR");
    cli.add_flag("--headless", out.headless, "No window and no sound; fixed 1/60 s steps as fast as possible");
    cli.add_option("--scene", out.scene, "Scene to open: Menu, GameScene or Tutorial")->type_name("NAME");
    auto* frames = cli.add_option("--frames", out.frames, "Stop after N frames")->type_name("N")->check(CLI::PositiveNumber);
    auto* seconds = cli.add_option("--seconds", out.seconds, "Stop after S seconds of game time")
                        ->type_name("S")
                        ->check(CLI::PositiveNumber);
    frames->excludes(seconds);
    cli.add_option("--seed", out.seed, "Seed of the random generator")->type_name("N");
    cli.add_option("--input", out.inputFile, "Replay the pointer and key events of FILE (docs/cli.md)")->type_name("FILE");
    cli.add_option("--dump-state", out.dumpState, "Write a JSON snapshot of the scene at exit")->type_name("FILE");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "convoy: " << e.what() << "\n" << "Run 'convoy --help' for the options.\n";
        return 2;
    }
    return std::nullopt;
}

} // namespace app
