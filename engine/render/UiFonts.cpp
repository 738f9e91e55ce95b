#include "engine/render/UiFonts.h"

#include <fontconfig/fontconfig.h>

#include <array>
#include <filesystem>
#include <strings.h>
#include <system_error>

namespace eng {

namespace {
struct FaceSource {
    const char* family;
    const char* style; // a word the matched style must contain; empty for any
    const char* debianPath;
    const char* package;
};

constexpr std::array<FaceSource, 3> kSources{{
    {"DejaVu Sans", "", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
    {"DejaVu Sans", "Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},
    {"Noto Color Emoji", "", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "fonts-noto-color-emoji"},
}};

std::string Text(FcPattern* p, const char* key) {
    FcChar8* value = nullptr;
    return FcPatternGetString(p, key, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value) : "";
}

// Fontconfig always answers with some font: only one of the family (and style) asked for counts.
std::string Match(FcConfig* config, const FaceSource& s) {
    FcPattern* want = FcPatternCreate();
    FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(s.family));
    if (*s.style) FcPatternAddString(want, FC_STYLE, reinterpret_cast<const FcChar8*>(s.style));
    FcConfigSubstitute(config, want, FcMatchPattern);
    FcDefaultSubstitute(want);
    FcResult result = FcResultNoMatch;
    FcPattern* got = FcFontMatch(config, want, &result);
    std::string file;
    if (got && result == FcResultMatch && strcasecmp(Text(got, FC_FAMILY).c_str(), s.family) == 0 &&
        Text(got, FC_STYLE).find(s.style) != std::string::npos)
        file = Text(got, FC_FILE);
    if (got) FcPatternDestroy(got);
    FcPatternDestroy(want);
    return file;
}

std::string Find(FcConfig* config, const FaceSource& s) {
    std::error_code ec;
    std::string file = config ? Match(config, s) : "";
    if (!file.empty() && std::filesystem::is_regular_file(file, ec)) return file;
    return std::filesystem::is_regular_file(s.debianPath, ec) ? s.debianPath : "";
}

// Looked up once: the fonts a system has do not change while the program runs. A configuration of
// our own, freed after, leaves nothing of fontconfig's behind (its default one keeps memory that
// the leak checker reports).
std::array<std::string, 3> Lookup() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    std::array<std::string, 3> files{Find(config, kSources[0]), Find(config, kSources[1]), Find(config, kSources[2])};
    if (config) FcConfigDestroy(config);
    return files;
}

const std::array<std::string, 3>& Files() {
    static const std::array<std::string, 3> files = Lookup();
    return files;
}
} // namespace

const std::string& UiFonts::File(Face face) {
    return Files()[static_cast<size_t>(face)];
}

std::optional<std::string> UiFonts::Missing() {
    for (size_t i = 0; i < kSources.size(); ++i) {
        if (!Files()[i].empty()) continue;
        const FaceSource& s = kSources[i];
        return std::string("The font ") + s.family + (*s.style ? std::string(" ") + s.style : "") +
               " is missing: install the Debian package " + s.package;
    }
    return std::nullopt;
}

} // namespace eng
