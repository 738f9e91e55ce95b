#pragma once
#include <string>
#include <unordered_map>

#include "engine/render/UiTexture.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

// Pictures named by emoji, rendered once from the colour emoji font and kept as textures. A name
// the emoji font has no glyph for is drawn as white text in DejaVu Sans Bold instead.
class UiPictureCache {
public:
    UiPictureCache();
    ~UiPictureCache();
    UiPictureCache(const UiPictureCache&) = delete;
    UiPictureCache& operator=(const UiPictureCache&) = delete;

    const UiTexture& Get(const std::string& name);

private:
    std::unordered_map<std::string, UiTexture> pictures_;
    TTF_Font* emoji_ = nullptr;
    TTF_Font* fallback_ = nullptr;
};

} // namespace eng
