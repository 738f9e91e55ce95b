#pragma once
#include <string>
#include <vector>

namespace eng {

// A picture of the interface (an emoji of the colour font) as pixels in memory, drawn without a
// window or a GL context: for files made from the game's pictures, such as its icons.
struct PictureImage {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba; // rows from the top, straight (not premultiplied) alpha

    // The picture at the emoji font's own size; empty when the font is missing or lacks it.
    static PictureImage Render(const std::string& name);
    bool empty() const { return rgba.empty(); }
};

} // namespace eng
