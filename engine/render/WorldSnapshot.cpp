/*
 * Copies the GL framebuffer into memory, turning GL's bottom-first rows into the top-first order
 * that PNG writing expects. At flips y again, so callers can keep counting from the bottom.
 */
#include "engine/render/WorldSnapshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>

namespace eng {

WorldSnapshot WorldSnapshot::Read(int width, int height) {
    WorldSnapshot s;
    s.width = width;
    s.height = height;
    std::vector<unsigned char> bottomUp(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    s.rgba.resize(bottomUp.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // With height 3, GL row 0 lands in row 2.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomUp.data() + static_cast<size_t>(y) * row, row, s.rgba.data() + (height - 1 - y) * row);
    return s;
}

bool WorldSnapshot::SavePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

Color WorldSnapshot::At(int x, int y) const {
    // A point outside the picture reads the nearest edge pixel.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    // With height 100, y = 0 reads stored row 99.
    const unsigned char* p = rgba.data() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

} // namespace eng
