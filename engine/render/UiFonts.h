#pragma once
#include <optional>
#include <string>

namespace eng {

// The fonts the interface is drawn with, from the system's font packages: fontconfig's file for
// each family, else the path Debian's package puts it at (fonts-dejavu-core, fonts-noto-color-emoji).
class UiFonts {
public:
    enum class Face { Regular, Bold, Emoji };
    // The colour emoji font only renders at the size of its bitmap strike.
    static constexpr int kEmojiSize = 109;

    // The file of a face; empty when the system has none.
    static const std::string& File(Face face);
    // The first face the system lacks, as a message naming the Debian package to install.
    static std::optional<std::string> Missing();
};

} // namespace eng
