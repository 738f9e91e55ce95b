/*
 * Walks the collected draw list in order and gives each item to the quad batch: panels directly,
 * pictures and labels by way of a cache that supplies their texture. Geometry comes from the
 * item's four corners, which Frame turns into an origin and two axes, so that parts of a turned
 * rectangle can be placed as if it were upright. The layout must be updated before the list is
 * collected, and the text cache ages its entries after the batch has drawn.
 */
#include "engine/render/UiRenderPass.h"

#include <cmath>

#include "engine/render/UiPictureCache.h"
#include "engine/render/UiQuadBatch.h"
#include "engine/render/UiTextCache.h"
#include "engine/render/UiTexture.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiLayout.h"

namespace eng {

namespace {
// A frame on the screen: its lower-left corner, unit axes along its edges, and its size.
struct Frame {
    // Both axes have unit length, so offsets along them are in screen pixels.
    Vec2 origin, right, up;
    float width, height;

    explicit Frame(const std::array<Vec2, 4>& c)
        : origin(c[0]), width(Vec2::Distance(c[0], c[3])), height(Vec2::Distance(c[0], c[1])) {
        // A frame without width or height gets the screen's own axis, which avoids a division by
        // zero.
        right = width > 0 ? (c[3] - c[0]) / width : Vec2{1, 0};
        up = height > 0 ? (c[1] - c[0]) / height : Vec2{0, 1};
    }
    // The corners of the sub-rectangle at (x, y) from the lower left with size (w, h).
    std::array<Vec2, 4> Sub(float x, float y, float w, float h) const {
        Vec2 o = origin + right * x + up * y;
        // The order is the one UiQuadBatch expects: lower left, upper left, upper right, lower
        // right.
        return {o, o + up * h, o + up * h + right * w, o + right * w};
    }
};

// The item's colour at each corner.
std::array<Color, 4> CornerColors(const UiDrawItem& item) {
    std::array<Color, 4> colors;
    for (int i = 0; i < 4; ++i) colors[i] = item.color * item.cornerTints[i];
    return colors;
}

// The enum's number goes to the shader as the method. A horizontal fill of 0.25 from origin 0
// keeps the left quarter; a clockwise radial one from origin 0 starts at the bottom middle and
// runs to the left middle.
UiQuadFill FillOf(const UiDrawItem& item) {
    UiQuadFill f;
    f.method = static_cast<int>(item.fill);
    f.amount = item.fillAmount;
    f.origin = item.fillOrigin;
    f.clockwise = item.fillClockwise;
    return f;
}
} // namespace

UiRenderPass::UiRenderPass()
    : batch_(std::make_unique<UiQuadBatch>()), text_(std::make_unique<UiTextCache>()),
      pictures_(std::make_unique<UiPictureCache>()) {
    UiTexture white = UiTexture::White();
    // Keeping the id is enough: UiTexture has no destructor, so the texture outlives the local
    // handle.
    white_ = white.id;
}

UiRenderPass::~UiRenderPass() {
    UiTexture white{white_, 1, 1};
    white.Release();
}

void UiRenderPass::Draw(int width, int height) {
    if (!batch_->valid()) return;
    UiLayout::Update();
    const UiDrawList list = UiDrawList::Collect();
    batch_->Begin(width, height);
    for (const UiDrawItem& item : list.items()) {
        switch (item.kind) {
        case UiDrawItem::Kind::Panel:
            // Panels sample the white texture, so the corner colours come out unchanged.
            batch_->Quad(white_, item.corners, CornerColors(item), item.cornerRadius, FillOf(item));
            break;
        case UiDrawItem::Kind::Picture: DrawPicture(item); break;
        case UiDrawItem::Kind::Label: DrawLabel(item); break;
        }
    }
    batch_->End();
    // Old textures are deleted here, after End, when no waiting quad can refer to them.
    text_->EndFrame();
}

void UiRenderPass::DrawPicture(const UiDrawItem& item) {
    const UiTexture& tex = pictures_->Get(item.content);
    if (!tex.valid()) return;
    Frame f(item.corners);
    std::array<Vec2, 4> corners = item.corners;
    if (item.preserveAspect && f.width > 0 && f.height > 0) {
        // Fit the picture inside the rectangle, centred, at its own proportions.
        float aspect = static_cast<float>(tex.width) / static_cast<float>(tex.height);
        // A square picture in a 200 x 100 frame has 2 > 1, so w becomes 100 and Sub starts 50
        // pixels in from the left.
        float w = f.width, h = f.height;
        if (w / h > aspect)
            w = h * aspect;
        else
            h = w / aspect;
        corners = f.Sub((f.width - w) * 0.5f, (f.height - h) * 0.5f, w, h);
    }
    batch_->Quad(tex.id, corners, CornerColors(item), item.cornerRadius, FillOf(item));
}

void UiRenderPass::DrawLabel(const UiDrawItem& item) {
    const int pixels = static_cast<int>(std::lround(item.fontPixels));
    // A wrap of 0 breaks at newlines only, so a wrapping label with a tiny width is held at 1 or
    // more.
    const int wrap = item.wrap ? std::max(1, static_cast<int>(std::lround(item.wrapPixels))) : 0;
    const UiTexture& tex = text_->Get(item.content, pixels, item.bold, wrap, 0, item.alignment);
    if (!tex.valid()) return;
    Frame f(item.corners);
    const float s = item.textScale;
    const float w = static_cast<float>(tex.width) * s, h = static_cast<float>(tex.height) * s;
    const Vec2 align = AnchorFraction(item.alignment);
    // The fraction shares out the free space: 0 puts the text at the left or lower edge, 0.5 in
    // the middle. Text larger than the frame makes the space negative and spills over accordingly.
    float x = (f.width - w) * align.x, y = (f.height - h) * align.y;
    // Upright labels at their own size land on whole pixels, which keeps the glyphs sharp.
    if (s == 1 && f.right == Vec2{1, 0}) {
        // The screen position is rounded, not the offset: origin 10.3 and x 5.5 give 15.8, rounded
        // to 16, so x becomes 5.7.
        x = std::round(f.origin.x + x) - f.origin.x;
        y = std::round(f.origin.y + y) - f.origin.y;
    }
    const int outline = static_cast<int>(std::lround(item.outlinePixels));
    if (outline > 0) {
        // The rim is wider by the outline on both sides, so the wrap width grows by as much to
        // keep the line breaks the same: 200 with an outline of 3 becomes 206. The reference tex
        // stays good if this call adds an entry.
        const UiTexture& rim =
            text_->Get(item.content, pixels, item.bold, wrap > 0 ? wrap + 2 * outline : 0, outline, item.alignment);
        if (rim.valid()) {
            const float o = static_cast<float>(outline) * s;
            // Queued before the label, so the letters cover the inner part of the rim.
            batch_->Quad(rim.id,
                         f.Sub(x - o, y - o, static_cast<float>(rim.width) * s, static_cast<float>(rim.height) * s),
                         item.outlineColor);
        }
    }
    batch_->Quad(tex.id, f.Sub(x, y, w, h), item.color);
}

} // namespace eng
