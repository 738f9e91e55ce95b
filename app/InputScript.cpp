/*
 * Turns the text of an input script into a list of events sorted by frame. Load reads the whole
 * file and hands its text to Parse, which splits each line into words, skips lines without any and
 * has ParseEvent check the rest. The first bad line ends the parse with no partial script: its
 * reason comes up through `why`, gains the line number in Parse and the file's path in Load.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/prefs/AtomicFile.h"

namespace app {

namespace {

std::vector<std::string> Words(const std::string& line) {
    // Without a '#', find returns npos and substr keeps the whole line. A blank or comment-only
    // line gives no words.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The number must use up the whole word: "12x" reads as 12 but leaves ptr short of end, so it
    // is refused.
    return ec == std::errc{} && ptr == end;
}

std::optional<InputScript::Event::Kind> KindFromWord(const std::string& w) {
    using Kind = InputScript::Event::Kind;
    if (w == "down") return Kind::Down;
    if (w == "move") return Kind::Move;
    if (w == "up") return Kind::Up;
    if (w == "key") return Kind::Key;
    return std::nullopt;
}

// Reads one event; an empty result carries the reason in `why`.
std::optional<InputScript::Event> ParseEvent(const std::vector<std::string>& w, std::string& why) {
    InputScript::Event e;
    if (w.size() < 2 || !ParseNumber(w[0], e.frame) || e.frame < 0) {
        why = "expected a frame number (0 or more) and an event";
        return std::nullopt;
    }
    auto kind = KindFromWord(w[1]);
    if (!kind) {
        why = "unknown event '" + w[1] + "' (down, move, up or key)";
        return std::nullopt;
    }
    e.kind = *kind;
    if (e.kind == InputScript::Event::Kind::Key) {
        // A word count other than three gives no key, so a missing name or an extra word gets the
        // same message as an unknown name.
        auto key = w.size() == 3 ? InputScript::KeyFromName(w[2]) : std::nullopt;
        if (!key) {
            why = "expected '<frame> key <NAME>' with a key name such as A, U or Escape";
            return std::nullopt;
        }
        e.key = *key;
        return e;
    }
    if (w.size() != 4 || !ParseNumber(w[2], e.position.x) || !ParseNumber(w[3], e.position.y)) {
        why = "expected '<frame> " + w[1] + " <x> <y>' with x and y in screen pixels";
        return std::nullopt;
    }
    // from_chars takes "nan" and "inf", and a number beyond a float reads as out of range above.
    if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) {
        why = "position '" + w[2] + " " + w[3] + "' is not a pair of finite numbers";
        return std::nullopt;
    }
    return e;
}

} // namespace

std::optional<eng::KeyCode> InputScript::KeyFromName(const std::string& name) {
    using eng::KeyCode;
    // Relies on KeyCode numbering the letters, and below the digits, without gaps: "C" becomes A +
    // 2. Lower-case letters match nothing.
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'A'));
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    static const std::pair<const char*, KeyCode> named[] = {
        {"Escape", KeyCode::Escape},    {"Space", KeyCode::Space},         {"Return", KeyCode::Return},
        {"Tab", KeyCode::Tab},          {"Backspace", KeyCode::Backspace}, {"Left", KeyCode::LeftArrow},
        {"Right", KeyCode::RightArrow}, {"Up", KeyCode::UpArrow},          {"Down", KeyCode::DownArrow},
    };
    for (auto [n, code] : named)
        if (name == n) return code;
    return std::nullopt;
}

std::optional<InputScript> InputScript::Parse(std::istream& in, std::string& error) {
    InputScript script;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        auto words = Words(line);
        if (words.empty()) continue;
        std::string why;
        auto event = ParseEvent(words, why);
        if (!event) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        }
        script.events_.push_back(*event);
    }
    // Lines may come in any frame order, but the player walks the list once and stops at the first
    // event still ahead, so a later frame in front would hold back earlier ones. Stable, so that a
    // down and an up both written for frame 5 keep that order.
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::Load(const std::filesystem::path& file, std::string& error) {
    std::string why;
    auto text = eng::AtomicFile::Read(file, &why);
    if (!text) {
        error = "cannot read the input script (" + why + ")";
        return std::nullopt;
    }
    std::istringstream in(*text);
    auto script = Parse(in, error);
    if (!script) error = file.string() + " " + error;
    return script;
}

} // namespace app
