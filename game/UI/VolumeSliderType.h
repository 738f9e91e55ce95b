#pragma once
#include <cstdint>

// The volume a settings slider shows.
enum class VolumeSliderType : int32_t {
    Music = 0,
    Sound = 1,
};
