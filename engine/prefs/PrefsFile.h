#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

// The text of prefs.json as the preference store reads it: one JSON object whose entries are
// text, whole numbers that fit an int, or finite numbers that fit a float. Each entry is judged on
// its own, so one bad value costs only itself.
class PrefsFile {
public:
    struct Reading {
        // The good entries, in file order (a repeated key keeps its last good value).
        nlohmann::ordered_json entries = nlohmann::ordered_json::object();
        // One line per entry left out, naming its key and why.
        std::vector<std::string> dropped;
        // Set when the text is not a whole JSON object; `entries` then holds those read before
        // the fault and those found after it, on later lines or after later commas.
        std::string damage;

        bool clean() const { return dropped.empty() && damage.empty(); }
    };

    static Reading Parse(std::string_view text);
    // Whether the store can keep this value: the reason when it cannot, else empty.
    static std::string Refusal(const nlohmann::ordered_json& value);
};

} // namespace eng
