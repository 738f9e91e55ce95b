#pragma once

namespace eng {

// The fonts the interface is drawn with (Debian's fonts-dejavu-core and fonts-noto-color-emoji).
struct UiFonts {
    static constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr const char* kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The colour emoji font only renders at the size of its bitmap strike.
    static constexpr int kEmojiSize = 109;
};

} // namespace eng
