/*
 * Drives a slider by pointer and by code, checking its value, the width of its fill and which
 * changes reach the listener.
 */
#include "tests/support/UiFixture.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

using SliderTest = UiFixture;

TEST_F(SliderTest, PressAndDragSetTheValueAlongTheTrack) {
    // Track 800 units wide around the screen centre: x from 70 to 470 px.
    eng::Image* track = Panel("Volume", {}, {800, 60});
    auto* fillArea = Rect("Fill Area", {}, {}, track->gameObject());
    fillArea->Stretch();
    auto* fill = Rect("Fill", {}, {}, fillArea->gameObject());
    // With no size delta the fill adds nothing to the span of its anchors.
    fill->SetSizeDelta({0, 0});
    fill->gameObject()->AddComponent<eng::Image>();
    auto* slider = track->gameObject()->AddComponent<eng::Slider>([&](eng::Slider& s) { s.fillRect = fill; });
    std::vector<float> changes;
    slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });

    Tap({370, 480});
    // (370 - 70) / 400 px = 0.75, and 0.75 of the 800 unit track is a fill 600 wide.
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    EXPECT_NEAR(fill->size().x, 600, 1e-3f);
    // The drag ends 70 px left of the track, so the value must stop at the minimum.
    DragAcross({370, 480}, {0, 480});
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    slider->SetRange(0, 10);
    slider->wholeNumbers = true;
    slider->SetValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value(), 4.0f);
    // Counted after the change to 4, so that only the next two calls could add to it.
    size_t before = changes.size();
    slider->SetValue(4.2f); // rounds to the same value: no change reported
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(changes.size(), before);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.7f);

    slider->interactable = false;
    // This is the track's left end, which would set 0 if the slider still took input.
    Tap({70, 480});
    EXPECT_FLOAT_EQ(slider->value(), 7.0f);
}
