/*
 * Turns the program's arguments into an Options, or into an exit status when the run must not
 * start. A table pairs an option's name with its help text and a reader that checks the value and
 * stores it. ParseCommandLine walks the arguments, looks each name up in that table and hands the
 * value to the reader, whose returned text is the refusal. Rules that join two options are checked
 * once the walk is over. The help is printed from the same table, so a new row there is both
 * parsed and listed.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <set>

namespace app {

namespace {
// Each option's reader takes the text of its value and returns why it is refused (empty when
// taken). A flag's reader gets an empty text.
struct Option {
    // Compared as a whole, dashes included, so a row's name has to start with "--" to be found.
    const char* name;
    const char* valueName; // nullptr for a flag
    const char* help;
    // A plain function pointer, so the lambdas in the table can't capture: what they store goes
    // through out.
    std::string (*read)(const std::string& value, Options& out);
};

// The number must fill the whole text: "12x" stops at the x, ptr falls short of end and it is
// refused, though out already holds 12. Callers therefore parse into a local first. Leading spaces
// and a plus sign are refused by from_chars itself.
template <class T>
bool ParseWhole(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

std::string ReadFrameCount(const std::string& v, std::optional<int>& out) {
    int n = 0;
    if (!ParseWhole(v, n) || n < 1) return "expected a whole number of frames, 1 or more";
    out = n;
    return {};
}

// The text in what carries its own article, as it completes the message: "expected a folder". The
// empty case comes from a form such as "--scene=".
std::string ReadText(const std::string& v, std::string& out, const char* what) {
    if (v.empty()) return std::string("expected ") + what;
    out = v;
    return {};
}

// "WxH" with each side 1 to 99999 pixels.
bool ParseSide(const std::string& text, int& out) {
    // A digit first: the number reader would take a sign too.
    return !text.empty() && text.size() <= 5 && text.front() >= '1' && text.front() <= '9' && ParseWhole(text, out);
}

std::string ReadScreen(const std::string& v, Options& o) {
    auto x = v.find('x');
    int w = 0, h = 0;
    // For "540x960" the x is at 3 and the sides are "540" and "960". A second x, as in "54x96x2",
    // stays in the height and is refused there.
    if (x == std::string::npos || x == 0 || x + 1 == v.size() || !ParseSide(v.substr(0, x), w) ||
        !ParseSide(v.substr(x + 1), h))
        return "expected WxH in pixels, e.g. 540x960";
    // Stored only after both sides have parsed, so a bad height doesn't leave a new width behind.
    o.screenWidth = w;
    o.screenHeight = h;
    return {};
}

// The help lists the rows in this order. Find takes the first match, so a repeated name would hide
// the later row.
const Option kOptions[] = {
    {"--data-dir", "DIR", "Folder for the save, preferences, log and events",
     [](const std::string& v, Options& o) { return ReadText(v, o.dataDir, "a folder"); }},
    {"--headless", nullptr, "No window and no sound; fixed 1/60 s steps as fast as possible",
     [](const std::string&, Options& o) {
         o.headless = true;
         return std::string();
     }},
    {"--scene", "NAME",
     "Scene to open: Menu, GameScene, Tutorial (WorldTest: an engine test field; Horde, Horde1000, "
     "Horde20000: thousands of walkers)",
     [](const std::string& v, Options& o) { return ReadText(v, o.scene, "a scene name"); }},
    {"--frames", "N", "Stop after N frames",
     [](const std::string& v, Options& o) { return ReadFrameCount(v, o.frames); }},
    {"--seconds", "S", "Stop after S seconds of real time (S x 60 frames headless)",
     [](const std::string& v, Options& o) {
         double s = 0;
         // from_chars reads "inf" and "nan" as numbers, and neither is caught by the comparison
         // with 0.
         if (!ParseWhole(v, s) || !std::isfinite(s) || s <= 0)
             return std::string("expected a finite number of seconds above 0");
         o.seconds = s;
         return std::string();
     }},
    {"--seed", "N", "Seed of the random generator",
     [](const std::string& v, Options& o) {
         uint64_t s = 0;
         // Read as 64 bits, so 4294967296 parses and is then refused by the range check, which
         // keeps the cast below lossless. A minus sign is refused because the type is unsigned.
         if (!ParseWhole(v, s) || s > UINT32_MAX) return std::string("expected a whole number from 0 to 4294967295");
         o.seed = static_cast<uint32_t>(s);
         return std::string();
     }},
    {"--input", "FILE", "Replay the pointer and key events of FILE (docs/cli.md)",
     [](const std::string& v, Options& o) { return ReadText(v, o.inputFile, "a file"); }},
    {"--dump-state", "FILE", "Write a JSON snapshot of the scene at exit",
     [](const std::string& v, Options& o) { return ReadText(v, o.dumpState, "a file"); }},
    {"--dump-state-every", "S", "With --dump-state: also write it while the game runs, every S seconds",
     [](const std::string& v, Options& o) {
         double s = 0;
         // "nan" would pass both range comparisons, since each is false for it; isfinite is what
         // refuses it.
         if (!ParseWhole(v, s) || !std::isfinite(s) || s < 0.05 || s > 3600)
             return std::string("expected a number of seconds from 0.05 to 3600");
         o.dumpEvery = s;
         return std::string();
     }},
    {"--screen", "WxH", "Screen size in pixels, e.g. 540x960 (window size, or the headless layout)", ReadScreen},
    {"--screenshot", "FILE", "Write the frame as a PNG (window mode)",
     [](const std::string& v, Options& o) { return ReadText(v, o.screenshot, "a file"); }},
    {"--at-frame", "N", "Frame to take the screenshot after; the run then ends",
     [](const std::string& v, Options& o) { return ReadFrameCount(v, o.atFrame); }},
    {"--uncapped", nullptr, "Window mode: draw frames as fast as the machine can, without the 60 fps cap",
     [](const std::string&, Options& o) {
         o.uncapped = true;
         return std::string();
     }},
    {"--autoplay", nullptr, "A bot plays through the pointer: START, the route, the board, the result",
     [](const std::string&, Options& o) {
         o.autoplay = true;
         return std::string();
     }},
    {"--levels", "K", "With --autoplay: levels to play before the run ends (default 1)",
     [](const std::string& v, Options& o) {
         int n = 0;
         if (!ParseWhole(v, n) || n < 1) return std::string("expected a whole number of levels, 1 or more");
         o.levels = n;
         return std::string();
     }},
    {"--pace", "P", "With --autoplay: fast (default) or human, a person's speed of eye and hand",
     [](const std::string& v, Options& o) {
         o.pace = Pace::Named(v);
         // An unknown name leaves the pace empty, and that is the sign to refuse it.
         return o.pace ? std::string() : std::string("expected fast or human");
     }},
    {"--report", "FILE", "With --autoplay: write a JSON line per level played",
     [](const std::string& v, Options& o) { return ReadText(v, o.report, "a file"); }},
    {"--verbose", nullptr, "Print the whole log on the terminal too (it is always in convoy.log)",
     [](const std::string&, Options& o) {
         o.verbose = true;
         return std::string();
     }},
};

const Option* Find(const std::string& name) {
    for (const auto& option : kOptions)
        if (name == option.name) return &option;
    return nullptr;
}

void PrintHelp() {
    std::cout << "Merge Convoy: merge items on the board, send cars down the route you draw.\n"
              << "Usage: convoy [OPTIONS]\n\nOptions:\n";
    // snprintf cuts a row at 255 characters, newline included, so a much longer help text needs a
    // larger buffer.
    char line[256];
    // These two are handled before the table is consulted and have no row in it, so they are
    // listed by hand.
    std::snprintf(line, sizeof line, "  %-22s %s\n", "-h, --help", "Print this help and exit");
    std::cout << line;
    std::snprintf(line, sizeof line, "  %-22s %s\n", "--version", "Print the version and exit");
    std::cout << line;
    for (const auto& option : kOptions) {
        std::string left = std::string(option.name) + (option.valueName ? std::string(" ") + option.valueName : "");
        std::snprintf(line, sizeof line, "  %-22s %s\n", left.c_str(), option.help);
        std::cout << line;
    }
    // Written by hand from the checks at the end of ParseCommandLine; a change to one of those has
    // to be repeated here.
    std::cout << "\n--frames and --seconds exclude each other; --at-frame needs --screenshot, which needs the window;\n"
              << "--levels, --pace and --report need --autoplay; --dump-state-every needs --dump-state.\n";
}

// One line on standard error, and the status of bad arguments.
int Refuse(const std::string& why) {
    std::cerr << "convoy: " << why << " (convoy --help lists the options)\n";
    return 2;
}

std::string Shown(const std::string& value) {
    return "'" + value + "'";
}
} // namespace

// An empty result means go on with the run; a number is the status to exit with, 0 after help or
// version and 2 for a refusal. After a refusal, out may already hold the options read before it.
std::optional<int> ParseCommandLine(const std::vector<std::string>& args, Options& out) {
    // Looked for ahead of the parsing, so help is printed even when other arguments are wrong.
    for (const auto& a : args)
        if (a == "--help" || a == "-h") {
            PrintHelp();
            return 0;
        }
    if (std::ranges::find(args, "--version") != args.end()) {
        std::cout << "convoy " << CONVOY_VERSION << "\n";
        return 0;
    }
    std::set<std::string> given;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto eq = arg.find('=');
        // Without '=' eq is npos and the whole argument is the name. Only the first '=' splits, so
        // "--input=a=b" has the value "a=b".
        std::string name = arg.substr(0, eq);
        const Option* option = arg.starts_with("--") ? Find(name) : nullptr;
        if (!option)
            return Refuse(arg.starts_with("-") ? "unknown option " + Shown(name) : "unexpected argument " + Shown(arg));
        // The name is kept without its value, so "--frames=60 --frames 90" is a repeat.
        if (!given.insert(name).second) return Refuse(name + " is given twice");
        std::string value;
        if (!option->valueName) {
            if (eq != std::string::npos) return Refuse(name + " takes no value");
        } else if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
            // Taking the value also steps past it. A next argument starting with "--" is left as
            // an option, so such a value needs the '=' form; "-1" is taken and left to the reader
            // to judge.
            value = args[++i];
        } else {
            return Refuse(name + " needs a value " + option->valueName);
        }
        if (std::string why = option->read(value, out); !why.empty())
            return Refuse(name + " " + Shown(value) + ": " + why);
    }
    // Checked after the loop so that the order of the arguments doesn't matter.
    if (out.frames && out.seconds) return Refuse("--frames and --seconds cannot be given together");
    if (out.atFrame && out.screenshot.empty()) return Refuse("--at-frame needs --screenshot");
    if (!out.autoplay && (out.levels || !out.report.empty() || out.pace))
        return Refuse(std::string(out.levels ? "--levels" : out.pace ? "--pace" : "--report") + " needs --autoplay");
    if (out.dumpEvery && out.dumpState.empty()) return Refuse("--dump-state-every needs --dump-state");
    // Both would drive the pointer in the same frames.
    if (out.autoplay && !out.inputFile.empty()) return Refuse("--autoplay and --input cannot be given together");
    if (out.uncapped && out.headless) return Refuse("--uncapped needs the window mode; a headless run is never capped");
    if (!out.screenshot.empty() && out.headless)
        return Refuse("--screenshot needs the window mode; drop --headless (no display? use xvfb-run -a or "
                      "SDL_VIDEODRIVER=offscreen)");
    return std::nullopt;
}

} // namespace app
