#pragma once
#include <vector>

#include "engine/core/EngineSystem.h"

namespace eng {

class RenderPass;
class Window;

// Draws the frame in the window through its passes. Only the window mode makes one; a headless
// run has no renderer at all, so drawing costs it nothing.
class Renderer final : public EngineSystem {
public:
    explicit Renderer(Window& window) : window_(window) {}
    void AddPass(RenderPass* pass);
    void RemovePass(RenderPass* pass);
    SystemOrder Order() const override { return SystemOrder::Drawing; }
    void OnRender() override;

private:
    Window& window_;
    std::vector<RenderPass*> passes_;
};

} // namespace eng
