// Makes the desktop icons from the game's own convoy picture: `convoy_icons OUTDIR NAME` writes
// OUTDIR/<N>x<N>/apps/NAME.png at the sizes desktops look for (the hicolor theme's layout).
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/PictureImage.h"
#include "engine/render/UiFonts.h"

namespace {
constexpr const char* kPicture = "🚚"; // the convoy's lead vehicle in the menu
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr int kCanvas = 256;
constexpr unsigned char kTile[3] = {135, 189, 219}; // the sky behind the game's screens

using Pixels = std::vector<unsigned char>;

// How much of the pixel (x, y) lies inside a square of `size` with rounded corners, 4 x 4 samples.
float TileCoverage(int x, int y, int size, float radius) {
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
            float dx = std::max({radius - px, 0.0f, px - (size - radius)});
            float dy = std::max({radius - py, 0.0f, py - (size - radius)});
            inside += dx * dx + dy * dy <= radius * radius;
        }
    return inside / 16.0f;
}

// The picture scaled into 80 % of the canvas, over the rounded tile.
Pixels Compose(const eng::PictureImage& picture) {
    Pixels out(static_cast<size_t>(kCanvas) * kCanvas * 4);
    for (int y = 0; y < kCanvas; ++y)
        for (int x = 0; x < kCanvas; ++x) {
            unsigned char* p = &out[(static_cast<size_t>(y) * kCanvas + x) * 4];
            std::copy(kTile, kTile + 3, p);
            p[3] = static_cast<unsigned char>(std::lround(255 * TileCoverage(x, y, kCanvas, kCanvas * 0.2f)));
        }
    const float scale = 0.8f * kCanvas / std::max(picture.width, picture.height);
    const int w = std::lround(picture.width * scale), h = std::lround(picture.height * scale);
    Pixels scaled(static_cast<size_t>(w) * h * 4);
    stbir_resize_uint8_srgb(picture.rgba.data(), picture.width, picture.height, 0, scaled.data(), w, h, 0, 4, 3, 0);
    const int left = (kCanvas - w) / 2, top = (kCanvas - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* s = &scaled[(static_cast<size_t>(y) * w + x) * 4];
            unsigned char* d = &out[(static_cast<size_t>(y + top) * kCanvas + x + left) * 4];
            const float a = s[3] / 255.0f;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<unsigned char>(std::lround(s[c] * a + d[c] * (1 - a)));
        }
    return out;
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: convoy_icons OUTDIR NAME\n";
        return 2;
    }
    if (auto missing = eng::UiFonts::Missing()) {
        std::cerr << "convoy_icons: " << *missing << "\n";
        return 1;
    }
    eng::PictureImage picture = eng::PictureImage::Render(kPicture);
    if (picture.empty()) {
        std::cerr << "convoy_icons: the emoji font cannot draw the convoy picture\n";
        return 1;
    }
    const Pixels canvas = Compose(picture);
    for (int size : kSizes) {
        auto dir = std::filesystem::path(argv[1]) / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(dir);
        Pixels icon(static_cast<size_t>(size) * size * 4);
        stbir_resize_uint8_srgb(canvas.data(), kCanvas, kCanvas, 0, icon.data(), size, size, 0, 4, 3, 0);
        auto file = dir / (std::string(argv[2]) + ".png");
        if (!stbi_write_png(file.c_str(), size, size, 4, icon.data(), size * 4)) {
            std::cerr << "convoy_icons: cannot write " << file << "\n";
            return 1;
        }
    }
    return 0;
}
