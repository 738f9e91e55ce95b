/*
 * Turns elapsed time into the share of a blend that is done, one easing formula per curve.
 */
#include "engine/camera/CameraBlend.h"

#include "engine/math/Mathf.h"

namespace eng {

float CameraBlend::Weight(float elapsed) const {
    // Returning early keeps a zero duration out of the division below.
    if (curve == BlendCurve::Cut || duration <= 0) return 1;
    float t = Mathf::Clamp01(elapsed / duration);
    switch (curve) {
    case BlendCurve::Linear: return t;
    case BlendCurve::EaseIn: return t * t;
    case BlendCurve::EaseOut: return 1 - (1 - t) * (1 - t);
    case BlendCurve::EaseInOut: return t * t * (3 - 2 * t);
    case BlendCurve::Cut: break;
    }
    return 1;
}

} // namespace eng
