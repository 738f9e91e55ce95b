/*
 * Draws a text in the emoji font with SDL_ttf and copies the result into a plain RGBA buffer. Each
 * step runs only if the one before it succeeded, and failure shows as an empty image.
 */
#include "engine/render/PictureImage.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/UiFonts.h"

namespace eng {

PictureImage PictureImage::Render(const std::string& name) {
    PictureImage image;
    // SDL_ttf counts its initialisations, so the TTF_Quit below undoes only this one and other
    // users keep the library.
    if (TTF_Init() != 0) return image;
    if (TTF_Font* font = TTF_OpenFont(UiFonts::File(UiFonts::Face::Emoji).c_str(), UiFonts::kEmojiSize)) {
        if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, name.c_str(), {255, 255, 255, 255})) {
            // ABGR8888 is R, G, B, A in memory on little-endian machines.
            if (SDL_Surface* s = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0)) {
                image.width = s->w;
                image.height = s->h;
                image.rgba.resize(static_cast<size_t>(s->w) * s->h * 4);
                SDL_LockSurface(s);
                // Copied row by row because a surface's pitch may be larger than width times 4;
                // the buffer has no such padding.
                for (int y = 0; y < s->h; ++y)
                    std::memcpy(&image.rgba[static_cast<size_t>(y) * s->w * 4],
                                static_cast<const unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                                static_cast<size_t>(s->w) * 4);
                SDL_UnlockSurface(s);
                SDL_FreeSurface(s);
            }
            SDL_FreeSurface(drawn);
        }
        TTF_CloseFont(font);
    }
    if (image.empty()) Log::Warning("Picture '" + name + "' cannot be drawn: " + TTF_GetError());
    TTF_Quit();
    return image;
}

} // namespace eng
