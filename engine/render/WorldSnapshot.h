#pragma once
#include <filesystem>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

// The picture in the current GL framebuffer, top row first, RGBA bytes.
class WorldSnapshot {
public:
    static WorldSnapshot Read(int width, int height);
    bool SavePng(const std::filesystem::path& file) const;
    // The colour at (x, y) in screen pixels from the bottom-left, like screen points.
    Color At(int x, int y) const;

    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
};

} // namespace eng
