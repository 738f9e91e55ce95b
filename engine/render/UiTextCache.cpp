/*
 * Builds label textures on demand and hands out the stored one when the same text is asked for
 * again with the same settings. Get looks up a key made from its arguments, and on a miss opens a
 * font through Font, renders and stores the result. EndFrame moves the frame counter that Get
 * stamps on entries, and releases those gone stale. Textures belong to the cache, so callers must
 * not release them.
 */
#include "engine/render/UiTextCache.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/UiFonts.h"

namespace eng {

namespace {
// An entry last used in frame 10 is still kept at 190 and goes at 191.
constexpr int64_t kKeepFrames = 180;
constexpr int kMaxPixels = 400;

int WrappedAlign(TextAnchor a) {
    float x = AnchorFraction(a).x;
    return x < 0.25f ? TTF_WRAPPED_ALIGN_LEFT : x > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER;
}
} // namespace

UiTextCache::UiTextCache() {
    if (TTF_Init() != 0) Log::Error(std::string("Text rendering is off: ") + TTF_GetError(), LogAudience::Player);
}

UiTextCache::~UiTextCache() {
    for (auto& [key, e] : entries_) e.texture.Release();
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    TTF_Quit();
}

// A failed open is stored as null too, so the file is not tried again for that size, weight and
// outline.
TTF_Font* UiTextCache::Font(int pixels, bool bold, int outline) {
    auto key = std::make_tuple(pixels, bold, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(UiFonts::File(bold ? UiFonts::Face::Bold : UiFonts::Face::Regular).c_str(), pixels);
    if (!f && !warned_) {
        warned_ = true;
        Log::Error(std::string("Labels cannot be drawn, the font does not open: ") + TTF_GetError(),
                   LogAudience::Player);
    }
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(f, outline);
    }
    fonts_[key] = f;
    return f;
}

// The reference stays good while other labels are added, but EndFrame may erase its entry.
const UiTexture& UiTextCache::Get(const std::string& text, int pixels, bool bold, int wrapPixels, int outline,
                                  TextAnchor alignment) {
    if (text.empty()) return none_;
    // Clamped before the key is built, so sizes 400 and 500 share one entry.
    pixels = std::clamp(pixels, 1, kMaxPixels);
    // Text comes last, so whatever it contains cannot be mistaken for a setting: 24 pixels, bold,
    // wrap 300 and outline 2 begin "24b300/2/".
    std::string key = std::to_string(pixels) + (bold ? "b" : "r") + std::to_string(wrapPixels) + "/" +
                      std::to_string(outline) + "/" + std::to_string(static_cast<int>(alignment)) + "|" + text;
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    Entry entry;
    entry.lastUsed = frame_;
    if (TTF_Font* f = Font(pixels, bold, outline)) {
        // Fonts are shared between alignments, so this is set before each render.
        TTF_SetFontWrappedAlign(f, WrappedAlign(alignment));
        SDL_Color white{255, 255, 255, 255};
        SDL_Surface* s =
            TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), white, static_cast<Uint32>(std::max(0, wrapPixels)));
        entry.texture = UiTexture::FromSurface(s, false);
        if (s) SDL_FreeSurface(s);
    }
    return entries_.emplace(std::move(key), entry).first->second.texture;
}

void UiTextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            it->second.texture.Release();
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace eng
