#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/render/UiTexture.h"
#include "engine/ui/TextAnchor.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Label textures rendered with SDL_ttf in white (the vertex colour tints them), kept while they
// are used and dropped after a few seconds unused, so a label that changes every frame (a money
// counter) does not pile up textures.
class UiTextCache {
public:
    UiTextCache();
    ~UiTextCache();
    UiTextCache(const UiTextCache&) = delete;
    UiTextCache& operator=(const UiTextCache&) = delete;

    // The label's texture; with `outline` above 0 the glyphs grown by that many pixels (drawn
    // behind the label as its rim). Invalid when the font is missing or the text is empty.
    const UiTexture& Get(const std::string& text, int pixels, bool bold, int wrapPixels, int outline,
                         TextAnchor alignment);
    // Call once a frame after drawing.
    void EndFrame();

private:
    struct Entry {
        UiTexture texture;
        int64_t lastUsed = 0;
    };
    TTF_Font* Font(int pixels, bool bold, int outline);

    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> entries_;
    int64_t frame_ = 0;
    bool warned_ = false;
    UiTexture none_;
};

} // namespace eng
