/*
 * Scans JSON text once, without parsing it, and reports the first bracket that nests too deep.
 * Check keeps a stack with one Level for each open list or object, and StringEnd jumps over
 * strings so that brackets inside them do not count. When the limit is passed, MemberOf turns the
 * stack into a readable path.
 */
#include "engine/core/JsonNesting.h"
#include "engine/core/GccFalseWarnings.h"

#include <vector>

namespace eng {

namespace {
constexpr std::size_t kLongestMember = 100;

struct Level {
    bool object = false;
    std::string key;
    std::size_t index = 0;
};

// The position just past the string that opens at `from`, or the end of the text.
std::size_t StringEnd(std::string_view t, std::size_t from) {
    for (std::size_t k = from + 1; k < t.size(); ++k) {
        // The character after a backslash is passed over, so an escaped quote does not end the
        // string.
        if (t[k] == '\\')
            ++k;
        else if (t[k] == '"')
            return k + 1;
    }
    return t.size();
}

std::string MemberOf(const std::vector<Level>& levels) {
    std::string out;
    CONVOY_STRING_SUM_BEGIN
    for (const Level& l : levels) {
        if (!l.object)
            out += "[" + std::to_string(l.index) + "]";
        else if (!l.key.empty())
            out += (out.empty() ? "" : ".") + l.key;
        // Tested after a whole level is added, so a long name is kept in full and the result can
        // exceed 100 bytes.
        if (out.size() > kLongestMember) return out + "...";
    }
    CONVOY_STRING_SUM_END
    return out;
}
} // namespace

std::string JsonNesting::TooDeep::Reason() const {
    return "nested deeper than " + std::to_string(kMaxDepth) + " levels at byte " + std::to_string(byte);
}

std::optional<JsonNesting::TooDeep> JsonNesting::Check(std::string_view t, int maxDepth) {
    std::vector<Level> levels;
    // Inside an object, the next string is a member's name.
    bool nameNext = false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"') {
            std::size_t end = StringEnd(t, i);
            // The end is just past the closing quote: for "ab" at i = 0 it is 4, which gives a
            // name of 2 bytes.
            if (nameNext && !levels.empty()) levels.back().key = std::string(t.substr(i + 1, end - i - 2));
            nameNext = false;
            i = end - 1;
        } else if (c == '{' || c == '[') {
            // With a limit of 2, the text {"a":[1,[ fails at its third bracket, byte 8, with the
            // path a[1].
            if (static_cast<int>(levels.size()) >= maxDepth) return TooDeep{MemberOf(levels), i};
            levels.push_back({c == '{', {}, 0});
            nameNext = c == '{';
        } else if (c == '}' || c == ']') {
            // A stray closing bracket is ignored, and its kind is not compared with the one it
            // closes.
            if (!levels.empty()) levels.pop_back();
            nameNext = false;
        } else if (c == ',' && !levels.empty()) {
            if (levels.back().object)
                nameNext = true;
            else
                ++levels.back().index;
        }
    }
    return std::nullopt;
}

} // namespace eng
