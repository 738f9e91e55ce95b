#include "engine/platform/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace eng {

std::vector<unsigned char> Screenshot::Capture(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<unsigned char> pixels(row * static_cast<size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL gives the bottom row first; pictures start at the top. The alpha channel holds what
    // blending left there, which is not meant to be seen: the picture is opaque.
    std::vector<unsigned char> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(height - 1 - y) * row], &pixels[static_cast<size_t>(y) * row], row);
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    return flipped;
}

bool Screenshot::Write(const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Screenshot: the window has no size");
        return false;
    }
    std::vector<unsigned char> pixels = Capture(width, height);
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        Log::Error("Screenshot: cannot write " + path, LogAudience::Player);
        return false;
    }
    return true;
}

} // namespace eng
