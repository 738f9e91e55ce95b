#pragma once
#include <string>
#include <vector>

namespace eng {

// Writes what the window's back buffer holds now as a PNG (call after drawing, before the swap).
struct Screenshot {
    // False, with the reason logged, when the file cannot be written.
    static bool Write(const std::string& path, int width, int height);
    // The pixels as RGBA rows from the top, opaque.
    static std::vector<unsigned char> Capture(int width, int height);
};

} // namespace eng
