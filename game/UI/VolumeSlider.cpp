/*
 * Copies the stored volume into the slider on the first frame; a value that is not finite, such as
 * the NaN passed as fallback, never reaches it.
 */
#include "game/UI/VolumeSlider.h"

#include <cmath>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/UI/AudioManager.h"

void VolumeSlider::OnFirstFrame() {
    const std::string& key = _volumeType == VolumeSliderType::Music ? AudioManager::MusicKey : AudioManager::SoundsKey;
    if (!_slider || !eng::Prefs::HasKey(key)) return;
    const float stored = eng::Prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (std::isfinite(stored)) _slider->SetValue(stored);
}
