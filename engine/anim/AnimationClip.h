#pragma once
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

// A moment in a clip that calls out by name (an attack landing, a step).
struct AnimationEvent {
    float time = 0; // seconds from the clip's start
    std::string name;
};

// How a procedural clip moves the animated transform.
enum class ClipMotion {
    Still, // holds the rest pose
    Bob,   // up and down, once per clip length
    Lunge, // forward and back
    Fall,  // tips over forward and stays down
    Spin,  // a full turn about the up axis
    Pulse, // grows and shrinks
};

// A procedural animation: a motion with a length, a size and events along it.
struct AnimationClip {
    std::string name;
    ClipMotion motion = ClipMotion::Still;
    float length = 1; // seconds
    bool loop = true;
    float amplitude = 0.2f; // world units for Bob and Lunge, share of the size for Pulse
    std::vector<AnimationEvent> events;

    // The offset from the rest pose `time` seconds in.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
    };
    Pose Sample(float time) const;
};

} // namespace eng
