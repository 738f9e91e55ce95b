/*
 * Turns a name into a texture on first request and answers later requests from a map. The name's
 * first code point decides between the emoji font and the bold fallback, but the whole name is
 * rendered. Textures and fonts live until the cache is destroyed.
 */
#include "engine/render/UiPictureCache.h"

#include <SDL_ttf.h>

#include "engine/core/Log.h"
#include "engine/render/UiFonts.h"

namespace eng {

namespace {
// The first code point of a UTF-8 text (0 when it is not valid).
Uint32 FirstCodePoint(const std::string& s) {
    if (s.empty()) return 0;
    // Bytes past the end read as 0, so a cut-off sequence never reads outside the string.
    auto b = [&](size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    unsigned c = b(0);
    if (c < 0x80) return c;
    if ((c >> 5) == 0x6) return ((c & 0x1F) << 6) | (b(1) & 0x3F);
    // For example, E2 82 AC gives 0x2000 | 0x80 | 0x2C = 0x20AC.
    if ((c >> 4) == 0xE) return ((c & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    if ((c >> 3) == 0x1E) return ((c & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    return 0;
}
} // namespace

UiPictureCache::UiPictureCache() {
    if (TTF_Init() != 0) return;
    emoji_ = TTF_OpenFont(UiFonts::File(UiFonts::Face::Emoji).c_str(), UiFonts::kEmojiSize);
    if (!emoji_)
        Log::Warning(std::string("Pictures fall back to plain glyphs, the emoji font does not open: ") + TTF_GetError(),
                     LogAudience::Player);
    fallback_ = TTF_OpenFont(UiFonts::File(UiFonts::Face::Bold).c_str(), 96);
}

UiPictureCache::~UiPictureCache() {
    for (auto& [name, t] : pictures_) t.Release();
    // Fonts must be closed before TTF_Quit shuts the library down.
    if (emoji_) TTF_CloseFont(emoji_);
    if (fallback_) TTF_CloseFont(fallback_);
    TTF_Quit();
}

const UiTexture& UiPictureCache::Get(const std::string& name) {
    auto it = pictures_.find(name);
    if (it != pictures_.end()) return it->second;
    const Uint32 first = FirstCodePoint(name);
    // ASCII names skip the emoji font even if it has the glyph: "7" starts with 0x37, below 0x80.
    TTF_Font* font = emoji_ && first >= 0x80 && TTF_GlyphIsProvided32(emoji_, first) ? emoji_ : fallback_;
    UiTexture texture;
    if (font) {
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, name.c_str(), white);
        texture = UiTexture::FromSurface(s, true);
        if (s) SDL_FreeSurface(s);
    }
    if (!texture.valid()) Log::Warning("Picture '" + name + "' cannot be drawn");
    // Failures are kept too, so a name is tried and warned about once. The returned reference
    // survives later insertions, as unordered_map does not move its elements.
    return pictures_.emplace(name, texture).first->second;
}

} // namespace eng
