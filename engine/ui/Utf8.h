#pragma once
#include <string>
#include <string_view>

namespace eng {

// UTF-8 helpers for labels: text from content or the save file may be damaged, and a damaged
// sequence must neither break the state dump nor the renderer.
struct Utf8 {
    static bool IsValid(std::string_view text);
    // Every damaged sequence becomes U+FFFD.
    static std::string Sanitized(std::string_view text);
    // Number of code points (a damaged byte counts as one).
    static size_t Length(std::string_view text);
};

} // namespace eng
