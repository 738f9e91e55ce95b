#pragma once

namespace eng {

class GameObject;

// The layout pass: fits every root canvas to the screen, then walks each canvas tree from the top
// placing every rectangle against its parent and letting layout groups arrange their children.
// It runs before the pointer is handled and before drawing, in every mode, so positions read by
// the game and written to state dumps are the same with or without a window.
struct UiLayout {
    static void Update();
    // One subtree, the object itself first.
    static void UpdateSubtree(GameObject& root);
};

} // namespace eng
