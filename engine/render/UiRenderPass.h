#pragma once
#include <memory>

#include "engine/render/RenderPass.h"

namespace eng {

struct UiDrawItem;
class UiPictureCache;
class UiQuadBatch;
class UiTextCache;

// Draws every overlay canvas over the world: lays the interface out, collects what it shows and
// turns panels, pictures and labels into quads. Needs the window's GL context to exist.
class UiRenderPass final : public RenderPass {
public:
    static constexpr int kOrder = 100;

    UiRenderPass();
    ~UiRenderPass() override;
    int Order() const override { return kOrder; }
    void Draw(int width, int height) override;

private:
    void DrawPicture(const UiDrawItem& item);
    void DrawLabel(const UiDrawItem& item);

    std::unique_ptr<UiQuadBatch> batch_;
    std::unique_ptr<UiTextCache> text_;
    std::unique_ptr<UiPictureCache> pictures_;
    unsigned white_ = 0;
};

} // namespace eng
