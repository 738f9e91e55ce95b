#pragma once
#include <filesystem>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vec2.h"

namespace app {

// A recorded session of pointer and key events to replay (docs/cli.md, --input). One event a
// line: "<frame> down|move|up <x> <y>" or "<frame> key <NAME>"; '#' starts a comment. Positions
// are screen pixels, origin bottom left; frames count from 0.
class InputScript {
public:
    struct Event {
        enum class Kind { Down, Move, Up, Key };
        int frame = 0;
        Kind kind = Kind::Down;
        eng::Vec2 position;
        eng::KeyCode key = eng::KeyCode::None;
    };

    // The events in frame order (lines of one frame keep their order), or nothing with
    // `error` naming the line that could not be read.
    static std::optional<InputScript> Parse(std::istream& in, std::string& error);
    static std::optional<InputScript> Load(const std::filesystem::path& file, std::string& error);

    // A to Z, 0 to 9, Escape, Space, Return, Tab, Backspace, Left, Right, Up, Down.
    static std::optional<eng::KeyCode> KeyFromName(const std::string& name);

    const std::vector<Event>& events() const { return events_; }

private:
    std::vector<Event> events_;
};

} // namespace app
