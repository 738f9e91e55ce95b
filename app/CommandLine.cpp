#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

namespace {
// One side of WxH: 1 to 5 digits, no leading zero.
bool ScreenSide(const std::string& v, size_t from, size_t to, int& out) {
    if (to <= from || to - from > 5 || v[from] == '0') return false;
    out = 0;
    for (size_t i = from; i < to; ++i) {
        if (v[i] < '0' || v[i] > '9') return false;
        out = out * 10 + (v[i] - '0');
    }
    return true;
}

// "540x960" into its two sides; false for anything else.
bool ScreenSize(const std::string& v, int& width, int& height) {
    const size_t x = v.find('x');
    return x != std::string::npos && ScreenSide(v, 0, x, width) && ScreenSide(v, x + 1, v.size(), height);
}
} // namespace

std::optional<int> ParseCommandLine(const std::vector<std::string>& args, Options& out) {
    CLI::App cli{"Merge Convoy: merge items on the board, send cars down the route you draw.", "convoy"};
    cli.add_option("--data-dir", out.dataDir, "Folder for the save, preferences, log and events")->type_name("DIR");
    cli.add_flag("--headless", out.headless, "No window and no sound; fixed 1/60 s steps as fast as possible");
    cli.add_option("--scene", out.scene, "Scene to open: Menu, GameScene, Tutorial (WorldTest: an engine test field)")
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
            int w = 0, h = 0;
            return ScreenSize(v, w, h) ? "" : "expected WxH, e.g. 540x960";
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
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "convoy: " << e.what() << "\n"
                  << "Run 'convoy --help' for the options.\n";
        return 2;
    }
    if (!screen.empty()) ScreenSize(screen, out.screenWidth, out.screenHeight);
    if (!out.screenshot.empty() && out.headless) {
        std::cerr << "convoy: --screenshot needs the window mode; drop --headless (no display? use xvfb-run -a\n"
                  << "or SDL_VIDEODRIVER=offscreen)\n";
        return 2;
    }
    return std::nullopt;
}

} // namespace app
