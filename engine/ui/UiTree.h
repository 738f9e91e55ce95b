#pragma once
#include <vector>

namespace eng {

class Canvas;
class Graphic;

// The graphics of every active root canvas in drawing order (back to front): canvases by their
// sorting order, then hierarchy order, a nested canvas with its own order lifted with its
// subtree. Drawing walks it forwards and hit-testing backwards, so both agree on what is on top.
struct UiTree {
    struct Entry {
        Graphic* graphic;
        Canvas* canvas;      // the root canvas it is on
        int order;           // the sorting order it is drawn with
        float alpha;         // what the canvas groups above multiply its colour's alpha by
        bool blocksRaycasts; // false when a canvas group above lets the pointer through
    };
    static std::vector<Entry> GraphicsInDrawOrder();
};

} // namespace eng
