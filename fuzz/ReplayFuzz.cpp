// An input file given to --input, parsed and played into the engine's input queue. Every event
// that reaches the input is finite, in frame order, and on the screen.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "app/InputScript.h"
#include "app/InputScriptPlayer.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    auto script = app::InputScript::Parse(in, error);
    if (!script) {
        if (error.rfind("line ", 0) != 0) fuzz::Broken("a refused script that names no line: " + error);
        return 0;
    }
    int last = 0;
    std::vector<int> frames;
    for (const auto& e : script->events()) {
        frames.push_back(e.frame);
        if (e.frame < last) fuzz::Broken("events out of frame order");
        last = e.frame;
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) fuzz::Broken("a position that is no number");
    }
    fuzz::NewRun();
    app::InputScriptPlayer player(std::move(*script));
    // The frames that carry events, and no more: a script may name frame 2147483647.
    for (int frame : frames) player.BeforeFrame(frame);
    if (!player.finished()) fuzz::Broken("events left after their frames were played");
    for (const auto& e : eng::Input::FrameEvents()) {
        if (!e.isPointer()) continue;
        if (!(e.position.x >= 0 && e.position.x <= eng::Screen::width() && e.position.y >= 0 &&
              e.position.y <= eng::Screen::height()))
            fuzz::Broken("a pointer off the screen");
    }
    return 0;
}
