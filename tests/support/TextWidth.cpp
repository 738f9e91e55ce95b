/*
 * Measures a label by opening its font at the rounded size, asking SDL_ttf for the text's width
 * and closing the font again.
 */
#include "tests/support/TextWidth.h"

#include <SDL_ttf.h>

#include <cmath>

#include "engine/render/UiFonts.h"
#include "engine/ui/Text.h"

float OneLineWidth(const eng::Text& label) {
    // SDL_ttf is started only when it is not yet running, and stays initialised afterwards.
    if (!TTF_WasInit() && TTF_Init() != 0) return -1;
    const bool bold = label.fontStyle == eng::Text::FontStyle::Bold;
    const std::string& file = eng::UiFonts::File(bold ? eng::UiFonts::Face::Bold : eng::UiFonts::Face::Regular);
    TTF_Font* font = TTF_OpenFont(file.c_str(), static_cast<int>(std::lround(label.fontSize)));
    if (!font) return -1;
    // Hinting can change glyph advances, so it is set before measuring.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    int width = 0, height = 0;
    const int failed = TTF_SizeUTF8(font, label.text.c_str(), &width, &height);
    TTF_CloseFont(font);
    return failed ? -1 : static_cast<float>(width);
}
