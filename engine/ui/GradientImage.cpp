/*
 * Draws the gradient as one panel item whose four corner tints carry the start and end colours,
 * with the graphic's draw colour passed separately.
 */
#include "engine/ui/GradientImage.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

void GradientImage::Populate(UiDrawList& list, Color drawColor) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Panel;
    auto corners = rt->GetWorldCorners();
    for (int i = 0; i < 4; ++i) item.corners[i] = {corners[i].x, corners[i].y};
    item.color = drawColor;
    // Corners run lower left, upper left, upper right, lower right.
    if (direction == Direction::BottomToTop)
        item.cornerTints = {startColor, endColor, endColor, startColor};
    else
        item.cornerTints = {startColor, startColor, endColor, endColor};
    // The corners are world positions, so the radius is scaled to match: 12 units at scale 0.5
    // become 6. The absolute value keeps a mirrored object from getting a negative radius.
    item.cornerRadius = cornerRadius * std::fabs(transform().lossyScale().x);
    list.Add(std::move(item));
}

} // namespace eng
