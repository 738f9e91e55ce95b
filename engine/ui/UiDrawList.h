#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// One thing to draw on the screen, in screen pixels (origin lower left, y up).
struct UiDrawItem {
    enum class Kind { Panel, Picture, Label };
    enum class Fill { None, Horizontal, Vertical, Radial };

    Kind kind = Kind::Panel;
    // Lower left, upper left, upper right, lower right.
    std::array<Vec2, 4> corners{};
    Color color;
    // Multiplied into `color` at each corner (lower left, upper left, upper right, lower right);
    // the colour blends smoothly between them, which makes gradients.
    std::array<Color, 4> cornerTints{Color::White(), Color::White(), Color::White(), Color::White()};
    // The picture's name or the label's text.
    std::string content;
    float cornerRadius = 0; // pixels
    bool preserveAspect = false;

    Fill fill = Fill::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;

    // Labels are rendered at `fontPixels` (their size at the canvas scale) and drawn scaled by
    // `textScale` (their own scale), so a punching label keeps one texture.
    float fontPixels = 0;
    float textScale = 1;
    float wrapPixels = 0;
    bool bold = false;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float outlinePixels = 0; // at the canvas scale, like fontPixels
    Color outlineColor;
};

// What the canvases show this frame, back to front. It is built from the scene without touching
// the GPU, so tests read it headless; the window's interface pass turns it into quads.
class UiDrawList {
public:
    // Every active canvas, lowest sorting order first, each in hierarchy order; with the run's
    // UiEffects, their pops swell what they hold and their flourishes come on top of it all.
    static UiDrawList Collect();

    void Add(UiDrawItem item) { items_.push_back(std::move(item)); }
    const std::vector<UiDrawItem>& items() const { return items_; }

private:
    // Scales the items from `first` on about `centre`.
    void Swell(size_t first, Vec2 centre, float scale);
    std::vector<UiDrawItem> items_;
};

} // namespace eng
