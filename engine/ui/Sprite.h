#pragma once
#include <string>

namespace eng {

// A picture an image shows, named by text: an emoji ("🚗", "🧰") that the renderer draws from
// the colour emoji font, or any other short text drawn as a glyph. Empty means no picture (the
// image is a plain rectangle of its colour). Sprites compare by name.
struct Sprite {
    std::string name;

    Sprite() = default;
    Sprite(std::string n) : name(std::move(n)) {}
    Sprite(const char* n) : name(n ? n : "") {}

    bool empty() const { return name.empty(); }
    explicit operator bool() const { return !empty(); }
    bool operator==(const Sprite&) const = default;
};

} // namespace eng
