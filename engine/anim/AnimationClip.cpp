/*
 * Works out a clip's offset from the rest pose at a given time by formula, with no keyframes.
 */
#include "engine/anim/AnimationClip.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

AnimationClip::Pose AnimationClip::Sample(float time) const {
    Pose p;
    float len = length > 0 ? length : 1;
    // Progress from 0 to 1: at 2.5 s a looping clip of 1 s gives 0.5, while a non-looping one
    // stays at 1. Negative times count as 0.
    float t = loop ? std::fmod(std::max(time, 0.0f), len) / len : Mathf::Clamp01(time / len);
    float wave = std::sin(t * 2 * Mathf::PI);
    switch (motion) {
    case ClipMotion::Still: break;
    case ClipMotion::Bob: p.position = {0, amplitude * 0.5f * (1 - std::cos(t * 2 * Mathf::PI)), 0}; break;
    case ClipMotion::Lunge: p.position = {0, 0, amplitude * std::sin(t * Mathf::PI)}; break;
    // Fast at first, then slowing: at t = 0.5 it has tipped 90 * 0.75 = 67.5 degrees.
    case ClipMotion::Fall: p.rotation = Quat::Euler(90 * (t * (2 - t)), 0, 0); break;
    case ClipMotion::Spin: p.rotation = Quat::Euler(0, 360 * t, 0); break;
    case ClipMotion::Pulse: p.scale = Vec3::One() * (1 + amplitude * wave); break;
    }
    return p;
}

} // namespace eng
