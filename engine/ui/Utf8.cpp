/*
 * Checks, repairs and counts UTF-8 through one decoder, SequenceLength. Its callers step by the
 * length it returns; on 0, Sanitized and Length move on one byte, so their loops always end.
 */
#include "engine/ui/Utf8.h"

namespace eng {

namespace {
// Length of the valid sequence starting at i, or 0 when the bytes there are not valid UTF-8.
size_t SequenceLength(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // Keeps the lead byte's payload bits; each continuation byte adds six. E2 82 AC goes 0x2,
    // 0x82, 0x20AC.
    unsigned cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) >> 6) != 0x2) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not valid.
    static constexpr unsigned kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0 in two bytes, below the minimum of 0x80, so it is refused.
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}
} // namespace

bool Utf8::IsValid(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        size_t n = SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string Utf8::Sanitized(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        size_t n = SequenceLength(s, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            // Skipping a single byte lets a valid sequence right after the damage survive; a
            // cut-off E2 82 yields two replacement characters.
            ++i;
        } else {
            out.append(s.substr(i, n));
            i += n;
        }
    }
    return out;
}

size_t Utf8::Length(std::string_view s) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        size_t n = SequenceLength(s, i);
        i += n == 0 ? 1 : n;
    }
    return count;
}

} // namespace eng
