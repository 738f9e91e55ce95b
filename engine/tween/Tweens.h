#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class Transform;

// Makes tweens. Each starts on the next tween step from wherever its value is then, runs on game
// time with an out-quad ease unless told otherwise, and targets what it animates: a transform's
// and a rectangle's tweens target their scene object, the others their component.
struct Tweens {
    static Tween Move(Transform& t, Vec3 to, float duration);
    static Tween MoveLocal(Transform& t, Vec3 to, float duration);
    static Tween AnchorPos(RectTransform& rt, Vec2 to, float duration);
    static Tween Scale(Transform& t, Vec3 to, float duration);
    static Tween Scale(Transform& t, float to, float duration);
    // Local rotation towards the given angles in degrees.
    static Tween Rotate(Transform& t, Vec3 eulerTo, float duration);
    static Tween ColorTo(Graphic& g, Color to, float duration);
    static Tween Fade(Graphic& g, float alpha, float duration);
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween Fill(Image& image, float amount, float duration);
    // A plain value read and written through the two functions; give it a target (SetTarget)
    // when the functions reach into a component, so it ends with that component.
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
    static Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);

    // Shakes around the current value and comes back to it exactly. `vibrato` is swings per
    // second, `randomness` how far (degrees) each swing may turn from straight back, `snapping`
    // keeps offsets whole, `fadeOut` shrinks the swings to nothing.
    static Tween ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                               bool snapping = false, bool fadeOut = true);
    static Tween ShakeAnchorPos(RectTransform& rt, float duration, Vec2 strength, int vibrato = 10,
                                float randomness = 90, bool snapping = false, bool fadeOut = true);
    static Tween ShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90,
                            bool fadeOut = true);
    // Springs out by `punch` and swings back to the current value; `elasticity` 0..1 is how far
    // it swings past the start on the way back.
    static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchAnchorPos(RectTransform& rt, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1);

    static Sequence NewSequence();

    // Ends every tween animating the target, leaving the values where they are, or at the ends
    // with completion callbacks when `complete`. Returns how many ended. A scene object stands
    // for everything on it; its transform or rectangle for the transform tweens (move, scale,
    // rotate, anchored position, shakes, punches); any other component for its own tweens.
    // A sequence ends when any of its tweens is hit.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(const Transform& t, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static size_t ActiveCount();
};

} // namespace eng
