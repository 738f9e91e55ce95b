/*
 * Turns the image's fields into one draw item per Populate call, placed by its rectangle's world
 * corners. A named sprite becomes a picture, an empty one a panel in the draw colour. The fill
 * amount counts only for the filled type.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

void Image::SetFillAmount(float amount) {
    fillAmount_ = Mathf::Clamp01(amount);
}

void Image::Populate(UiDrawList& list, Color drawColor) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    UiDrawItem item;
    item.kind = sprite.empty() ? UiDrawItem::Kind::Panel : UiDrawItem::Kind::Picture;
    auto corners = rt->GetWorldCorners();
    for (int i = 0; i < 4; ++i) item.corners[i] = {corners[i].x, corners[i].y};
    item.color = drawColor;
    item.content = sprite.name;
    // World corners already include the scale, so the radius needs it too: 8 at scale 1.5 gives
    // 12. The absolute value keeps a mirrored element's radius positive.
    item.cornerRadius = cornerRadius * std::fabs(transform().lossyScale().x);
    item.preserveAspect = preserveAspect;
    if (type == Type::Filled) {
        // Nothing is queued at zero fill.
        if (fillAmount_ <= 0) return;
        item.fill = fillMethod == FillMethod::Horizontal ? UiDrawItem::Fill::Horizontal
                    : fillMethod == FillMethod::Vertical ? UiDrawItem::Fill::Vertical
                                                         : UiDrawItem::Fill::Radial;
        item.fillAmount = fillAmount_;
        item.fillOrigin = fillOrigin;
        item.fillClockwise = fillClockwise;
    }
    list.Add(std::move(item));
}

void Image::DumpState(nlohmann::json& self) const {
    if (!sprite.empty()) self["sprite"] = sprite.name;
    if (type == Type::Filled) self["fillAmount"] = fillAmount_;
}

} // namespace eng
