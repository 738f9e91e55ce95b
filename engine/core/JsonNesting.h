#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// How deep a JSON text nests its lists and objects, judged before it is parsed. The parser builds
// any depth, but copying, printing and comparing a parsed value recurse once per level, so a
// file nested a hundred thousand deep would overflow the stack long after it was read. Every
// file the game reads is far shallower than kMaxDepth; a deeper one is damaged.
class JsonNesting {
public:
    static constexpr int kMaxDepth = 64;

    struct TooDeep {
        // The member under which the text goes too deep, as "guns.minigun.range[0][0]" (empty at the top).
        std::string member;
        // The byte that opens the list or object one level too deep.
        std::size_t byte = 0;
        // "nested deeper than 64 levels at byte 812".
        std::string Reason() const;
    };

    // Where the text first nests deeper than `maxDepth`, or nothing. Only brackets outside strings
    // count; whether the text is valid JSON is left to the parser.
    static std::optional<TooDeep> Check(std::string_view text, int maxDepth = kMaxDepth);
};

} // namespace eng
