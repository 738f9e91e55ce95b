#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/UI/VolumeSliderType.h"

namespace eng {
class Slider;
}

// A settings slider that shows the stored volume of its channel when it starts; setting it runs
// the slider's own binding, as any change does. With nothing stored it keeps its value.
class VolumeSlider : public eng::Component {
public:
    // Editor fields.
    VolumeSliderType _volumeType = VolumeSliderType::Music;
    eng::Ref<eng::Slider> _slider;

protected:
    void OnFirstFrame() override;
};
