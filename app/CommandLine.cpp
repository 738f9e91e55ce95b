#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <regex>

namespace app {

std::optional<int> ParseCommandLine(const std::vector<std::string>& args, Options& out) {
    CLI::App cli{"Merge Convoy: merge items on the board, send cars down the route you draw.", "convoy"};
    cli.set_version_flag("--version", std::string("convoy ") + CONVOY_VERSION, "Print the version");
    cli.add_option("--data-dir", out.dataDir, "Folder for the save, preferences, log and events")->type_name("DIR");
    cli.add_flag("--headless", out.headless, "No window and no sound; fixed 1/60 s steps as fast as possible");
    cli.add_option("--scene", out.scene, "Scene to open: Menu or GameScene (WorldTest: an engine test field)")
        ->type_name("NAME");
    auto* frames =
        cli.add_option("--frames", out.frames, "Stop after N frames")->type_name("N")->check(CLI::PositiveNumber);
    auto* seconds =
        cli.add_option("--seconds", out.seconds, "Stop after S seconds of real time (S x 60 frames headless)")
            ->type_name("S")
            ->check(CLI::PositiveNumber);
    frames->excludes(seconds);
    cli.add_option("--seed", out.seed, "Seed of the random generator")->type_name("N");
    cli.add_option("--input", out.inputFile, "Replay the pointer and key events of FILE (docs/cli.md)")
        ->type_name("FILE");
    cli.add_option("--dump-state", out.dumpState, "Write a JSON snapshot of the scene at exit")->type_name("FILE");
    std::string screen;
    cli.add_option("--screen", screen, "Screen size in pixels, e.g. 540x960 (window size, or the headless layout)")
        ->type_name("WxH")
        ->check([](const std::string& v) -> std::string {
            return std::regex_match(v, std::regex("[1-9][0-9]{0,4}x[1-9][0-9]{0,4}")) ? ""
                                                                                      : "expected WxH, e.g. 540x960";
        });
    auto* shot =
        cli.add_option("--screenshot", out.screenshot, "Write the frame as a PNG (window mode)")->type_name("FILE");
    cli.add_option("--at-frame", out.atFrame, "Frame to take the screenshot after; the run then ends")
        ->type_name("N")
        ->check(CLI::PositiveNumber)
        ->needs(shot);

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "convoy: " << e.what() << "\n"
                  << "Run 'convoy --help' for the options.\n";
        return 2;
    }
    if (!screen.empty()) {
        auto x = screen.find('x');
        out.screenWidth = std::stoi(screen.substr(0, x));
        out.screenHeight = std::stoi(screen.substr(x + 1));
    }
    if (!out.screenshot.empty() && out.headless) {
        std::cerr << "convoy: --screenshot needs the window mode; drop --headless (no display? use xvfb-run -a\n"
                  << "or SDL_VIDEODRIVER=offscreen)\n";
        return 2;
    }
    return std::nullopt;
}

} // namespace app
