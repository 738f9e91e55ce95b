#pragma once

struct SDL_Surface;

namespace eng {

// A GL texture made from an SDL surface, with premultiplied alpha so scaled edges stay clean.
struct UiTexture {
    unsigned id = 0;
    int width = 0;
    int height = 0;

    // Uploads the surface (any pixel format); mipmaps for pictures that are drawn smaller.
    static UiTexture FromSurface(SDL_Surface* surface, bool mipmaps);
    // A 1 x 1 white texture for plain panels.
    static UiTexture White();
    void Release();
    bool valid() const { return id != 0; }
};

} // namespace eng
