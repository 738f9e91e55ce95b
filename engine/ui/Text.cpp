/*
 * Turns the text into one label draw item, sizing font, wrap width and outline by the root
 * canvas's scale. Any further scaling of the element travels separately as the text scale.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/Utf8.h"

namespace eng {

void Text::Populate(UiDrawList& list, Color drawColor) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Label;
    auto corners = rt->GetWorldCorners();
    for (int i = 0; i < 4; ++i) item.corners[i] = {corners[i].x, corners[i].y};
    item.color = drawColor;
    item.content = Utf8::Sanitized(text);
    const Canvas* c = canvas();
    const float canvasScale = c ? c->rootCanvas()->scaleFactor() : 1.0f;
    item.fontPixels = fontSize * canvasScale;
    // Divides out the canvas scale already in the font size: a total scale of 3 under a canvas
    // scale of 2 leaves 1.5.
    item.textScale = canvasScale > 0 ? std::fabs(transform().lossyScale().y) / canvasScale : 1.0f;
    item.wrapPixels = rt->rect().width * canvasScale;
    item.bold = fontStyle == FontStyle::Bold;
    item.alignment = alignment;
    item.wrap = wrap;
    item.outlinePixels = outlineWidth * canvasScale;
    // The outline fades along with the text: alpha 0.8 drawn at 0.5 becomes 0.4.
    item.outlineColor = outlineColor.WithAlpha(outlineColor.a * drawColor.a);
    list.Add(std::move(item));
}

void Text::DumpState(nlohmann::json& self) const {
    self["text"] = Utf8::Sanitized(text);
}

} // namespace eng
