/*
 * Converts a surface to RGBA bytes, multiplies the colours by alpha and uploads the result. A
 * UiTexture is a plain handle: copies share one GL texture, nothing is freed when a copy goes
 * away, and the owner must call Release once while the GL context exists.
 */
#include "engine/render/UiTexture.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <vector>

namespace eng {

namespace {
UiTexture Upload(const unsigned char* rgba, int w, int h, int rowPixels, bool mipmaps) {
    UiTexture t;
    t.width = w;
    t.height = h;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows may be longer than the picture is wide; this tells GL how many pixels to step from row
    // to row.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowPixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Reset, because this is global state and would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Without mipmaps the filter must be GL_LINEAR, as a mipmap filter makes a texture with one
    // level incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    return t;
}
} // namespace

UiTexture UiTexture::FromSurface(SDL_Surface* surface, bool mipmaps) {
    if (!surface) return {};
    // ABGR8888 is R, G, B, A in memory on little-endian machines: what GL_RGBA reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return {};
    SDL_LockSurface(rgba);
    const int w = rgba->w, h = rgba->h, row = rgba->pitch / 4;
    std::vector<unsigned char> pixels(static_cast<size_t>(row) * h * 4);
    const auto* src = static_cast<const unsigned char*>(rgba->pixels);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const unsigned a = src[i + 3];
        // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives 25727 / 255 = 100.
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<unsigned char>((src[i + c] * a + 127) / 255);
        pixels[i + 3] = static_cast<unsigned char>(a);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return Upload(pixels.data(), w, h, row, mipmaps);
}

UiTexture UiTexture::White() {
    const unsigned char white[4] = {255, 255, 255, 255};
    return Upload(white, 1, 1, 1, false);
}

void UiTexture::Release() {
    if (id) glDeleteTextures(1, &id);
    // A second Release on this handle does nothing, but copies keep the old id.
    id = 0;
}

} // namespace eng
