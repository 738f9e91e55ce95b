#pragma once

namespace eng {

// One layer of the picture, drawn each frame in order (the world first, the UI over it).
// A pass only reads the scene; it never changes it.
class RenderPass {
public:
    virtual ~RenderPass() = default;
    // Smaller orders draw first.
    virtual int Order() const = 0;
    // The window's drawable size. Drawing is cut to the screen's play area (Screen::playArea()),
    // where the camera's picture and the interface sit.
    virtual void Draw(int width, int height) = 0;
};

} // namespace eng
