#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace eng {

// A text label in DejaVu Sans: UTF-8 (Cyrillic included), size in canvas units, colour and
// alignment within its rectangle. Long lines wrap at the rectangle's width.
class Text : public Graphic {
public:
    enum class FontStyle { Normal, Bold };

    std::string text;
    float fontSize = 40;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    // A dark rim keeps a label readable over a picture; width in canvas units, 0 for none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 0.75f};

    void Populate(UiDrawList& list, Color drawColor) const override;
    void DumpState(nlohmann::json& self) const override;
};

} // namespace eng
