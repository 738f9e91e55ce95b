/*
 * Builds tweens from a pair of functions that read and write one property, a goal or a list of
 * offsets, and a target. Value and Keyframes wrap these in a core, and Make registers it and
 * returns the handle. Creation does not read the current value, which lets a delayed or sequenced
 * tween start from whatever it finds later. Kills and queries first translate the given object
 * into the target key that the factories stored.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenPaths.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
// Reads and writes through a handle, so a tween never touches a component that is gone.
template <class C, class T>
std::function<T()> Getter(C& c, T (*read)(const C&)) {
    Ref<C> ref(&c);
    // A lost component reads as a default value instead of being dereferenced.
    return [ref, read] { return ref ? read(*ref.Get()) : T{}; };
}
template <class C, class T>
std::function<void(T)> Setter(C& c, void (*write)(C&, T)) {
    Ref<C> ref(&c);
    return [ref, write](T v) {
        // The handle is resolved on each write, because the component can disappear between two
        // steps.
        if (C* p = ref.Get()) write(*p, v);
    };
}

// The transform's own accessors, reached through its scene object's handle.
std::function<Vec3()> TransformGetter(Transform& t, Vec3 (*read)(const Transform&)) {
    // The handle is to the scene object, matching the target these tweens are given, so access and
    // lifetime depend on the same object.
    return [obj = Ref<GameObject>(&t.gameObject()), read] { return obj ? read(obj->transform()) : Vec3{}; };
}
std::function<void(Vec3)> TransformSetter(Transform& t, void (*write)(Transform&, Vec3)) {
    return [obj = Ref<GameObject>(&t.gameObject()), write](Vec3 v) {
        if (GameObject* g = obj.Get()) write(g->transform(), v);
    };
}

Tween Make(std::unique_ptr<TweenCore> core, float duration, const Object* target) {
    // A negative duration becomes 0, which GotoTime handles separately to avoid dividing by it.
    core->duration = duration > 0 ? duration : 0;
    // The tween has to be registered before SetTarget, which finds it through its id.
    Tween tween(TweenSystem::Get().Add(std::move(core)));
    if (target) tween.SetTarget(target);
    return tween;
}

// Used for tweens that run to a goal value. They keep the core's default OutQuad ease unless the
// caller changes it.
template <class T>
Tween Value(std::function<T()> get, std::function<void(T)> set, T to, float duration, const Object* target) {
    return Make(std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to), duration, target);
}

// The offsets come as a function, so making a shake draws no random numbers at this point. An
// empty snap means no rounding was asked for.
template <class T>
Tween Keyframes(std::function<T()> get, std::function<void(T)> set, std::function<std::vector<T>()> offsets,
                float duration, const Object* target, std::function<T(T)> snap = {}) {
    auto core = std::make_unique<KeyframeTween<T>>(std::move(get), std::move(set), std::move(offsets), std::move(snap));
    // Replaces the core's OutQuad default; the caller can still choose another with SetEase.
    core->ease = Ease::Linear;
    return Make(std::move(core), duration, target);
}

// Drops z so the three-axis path code also serves rectangles.
std::vector<Vec2> Flat(const std::vector<Vec3>& v) {
    std::vector<Vec2> out;
    out.reserve(v.size());
    for (const Vec3& p : v) out.push_back({p.x, p.y});
    return out;
}

Vec3 Round(Vec3 v) {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return {std::round(v.x), std::round(v.y), std::round(v.z)};
}
Vec2 Round(Vec2 v) {
    return {std::round(v.x), std::round(v.y)};
}

Vec3 Position(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, Vec3 v) {
    t.SetPosition(v);
}
Vec3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, Vec3 v) {
    t.SetLocalPosition(v);
}
Vec3 LocalScale(const Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, Vec3 v) {
    t.SetLocalScale(v);
}
Vec3 LocalEuler(const Transform& t) {
    // The angles are derived from the stored rotation on each read, so they need not be the same
    // numbers that were last set.
    return t.localRotation().EulerAngles();
}
void SetLocalEuler(Transform& t, Vec3 v) {
    t.SetLocalRotation(Quat::Euler(v));
}
Vec2 Anchored(const RectTransform& rt) {
    return rt.anchoredPosition();
}
void SetAnchored(RectTransform& rt, Vec2 v) {
    rt.SetAnchoredPosition(v);
}
Color GraphicColor(const Graphic& g) {
    return g.color;
}
void SetGraphicColor(Graphic& g, Color c) {
    g.color = c;
}
float GraphicAlpha(const Graphic& g) {
    return g.color.a;
}
void SetGraphicAlpha(Graphic& g, float a) {
    // Only alpha is written, so a fade leaves red, green and blue to whatever else changes them. A
    // colour tween on the same graphic writes all four channels, alpha included.
    g.color.a = a;
}
float GroupAlpha(const CanvasGroup& c) {
    return c.alpha();
}
void SetGroupAlpha(CanvasGroup& c, float a) {
    c.SetAlpha(a);
}
float FillAmount(const Image& i) {
    return i.fillAmount();
}
void SetFillAmount(Image& i, float a) {
    i.SetFillAmount(a);
}
} // namespace

Tween Tweens::Move(Transform& t, Vec3 to, float d) {
    // The scene object is the target, so Kill with this transform finds the tween by an exact
    // match.
    return Value<Vec3>(TransformGetter(t, Position), TransformSetter(t, SetPosition), to, d, &t.gameObject());
}

Tween Tweens::MoveLocal(Transform& t, Vec3 to, float d) {
    return Value<Vec3>(TransformGetter(t, LocalPosition), TransformSetter(t, SetLocalPosition), to, d, &t.gameObject());
}

Tween Tweens::AnchorPos(RectTransform& rt, Vec2 to, float d) {
    // The accessors go through the rectangle, but the target is its scene object, as for the other
    // transform tweens.
    return Value<Vec2>(Getter(rt, Anchored), Setter(rt, SetAnchored), to, d, rt.gameObject());
}

Tween Tweens::Scale(Transform& t, Vec3 to, float d) {
    return Value<Vec3>(TransformGetter(t, LocalScale), TransformSetter(t, SetLocalScale), to, d, &t.gameObject());
}

Tween Tweens::Scale(Transform& t, float to, float d) {
    return Scale(t, Vec3{to, to, to}, d);
}

Tween Tweens::Rotate(Transform& t, Vec3 eulerTo, float d) {
    // The goal is passed on as three plain angles, not as a rotation, so 360 is not folded to 0
    // here.
    return Value<Vec3>(TransformGetter(t, LocalEuler), TransformSetter(t, SetLocalEuler), eulerTo, d, &t.gameObject());
}

Tween Tweens::ColorTo(Graphic& g, Color to, float d) {
    // The graphic itself is the target and SetTarget records its scene object as owner. Killing by
    // the graphic or by the whole object therefore finds this, while killing by the transform does
    // not.
    return Value<Color>(Getter(g, GraphicColor), Setter(g, SetGraphicColor), to, d, &g);
}

Tween Tweens::Fade(Graphic& g, float alpha, float d) {
    return Value<float>(Getter(g, GraphicAlpha), Setter(g, SetGraphicAlpha), alpha, d, &g);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float d) {
    return Value<float>(Getter(group, GroupAlpha), Setter(group, SetGroupAlpha), alpha, d, &group);
}

Tween Tweens::Fill(Image& image, float amount, float d) {
    return Value<float>(Getter(image, FillAmount), Setter(image, SetFillAmount), amount, d, &image);
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float d) {
    // With no target, kills by target cannot find it and a scene unload ends it, unless SetTarget
    // is called.
    return Value<float>(std::move(get), std::move(set), to, d, nullptr);
}
Tween Tweens::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float d) {
    return Value<Vec2>(std::move(get), std::move(set), to, d, nullptr);
}
Tween Tweens::To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float d) {
    return Value<Vec3>(std::move(get), std::move(set), to, d, nullptr);
}
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float d) {
    return Value<Color>(std::move(get), std::move(set), to, d, nullptr);
}

Tween Tweens::ShakePosition(Transform& t, float d, Vec3 strength, int vibrato, float randomness, bool snapping,
                            bool fadeOut) {
    // Captures copies of the settings, so the function stays valid after this call returns. The
    // transform is not captured.
    auto offsets = [=] { return TweenPaths::Shake(d, strength, vibrato, randomness, fadeOut); };
    std::function<Vec3(Vec3)> snap;
    // The lambda selects the Vec3 overload of Round; the bare overloaded name would be ambiguous
    // to std::function.
    if (snapping) snap = [](Vec3 v) { return Round(v); };
    return Keyframes<Vec3>(TransformGetter(t, Position), TransformSetter(t, SetPosition), offsets, d, &t.gameObject(),
                           snap);
}

Tween Tweens::ShakeAnchorPos(RectTransform& rt, float d, Vec2 strength, int vibrato, float randomness, bool snapping,
                             bool fadeOut) {
    auto offsets = [=] {
        // A z strength of 0 masks that axis out, so the directions are drawn and turned within the
        // plane and Flat loses nothing.
        return Flat(TweenPaths::Shake(d, {strength.x, strength.y, 0}, vibrato, randomness, fadeOut));
    };
    std::function<Vec2(Vec2)> snap;
    if (snapping) snap = [](Vec2 v) { return Round(v); };
    return Keyframes<Vec2>(Getter(rt, Anchored), Setter(rt, SetAnchored), offsets, d, rt.gameObject(), snap);
}

Tween Tweens::ShakeScale(Transform& t, float d, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    auto offsets = [=] { return TweenPaths::Shake(d, strength, vibrato, randomness, fadeOut); };
    return Keyframes<Vec3>(TransformGetter(t, LocalScale), TransformSetter(t, SetLocalScale), offsets, d,
                           &t.gameObject());
}

Tween Tweens::PunchScale(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    // Duration also sets the number of swings: 0.5 seconds at vibrato 10 gives 5.
    auto offsets = [=] { return TweenPaths::Punch(punch, d, vibrato, elasticity); };
    return Keyframes<Vec3>(TransformGetter(t, LocalScale), TransformSetter(t, SetLocalScale), offsets, d,
                           &t.gameObject());
}

Tween Tweens::PunchPosition(Transform& t, Vec3 punch, float d, int vibrato, float elasticity) {
    auto offsets = [=] { return TweenPaths::Punch(punch, d, vibrato, elasticity); };
    return Keyframes<Vec3>(TransformGetter(t, Position), TransformSetter(t, SetPosition), offsets, d, &t.gameObject());
}

Tween Tweens::PunchAnchorPos(RectTransform& rt, Vec2 punch, float d, int vibrato, float elasticity) {
    // The z of 0 stays 0 in each offset, since Punch only scales the vector it is given.
    auto offsets = [=] { return Flat(TweenPaths::Punch({punch.x, punch.y, 0}, d, vibrato, elasticity)); };
    return Keyframes<Vec2>(Getter(rt, Anchored), Setter(rt, SetAnchored), offsets, d, rt.gameObject());
}

Sequence Tweens::NewSequence() {
    // Bypasses Make, so no target or duration is set. With default settings, a sequence still
    // empty at its next step has length 0 and completes there.
    return Sequence(TweenSystem::Get().Add(std::make_unique<SequenceCore>()));
}

namespace {
// The target kills and queries look for, and whether it stands for its whole object.
std::pair<const Object*, bool> KillKey(const Object* target) {
    // A rectangle is its object's transform, whose tweens target the object itself.
    if (auto* rt = dynamic_cast<const RectTransform*>(target)) return {rt->gameObject(), false};
    // Only a scene object stands for its components. A null target passes through as null, for
    // which KillTarget returns 0 and IsTweening false.
    return {target, dynamic_cast<const GameObject*>(target) != nullptr};
}
} // namespace

int Tweens::Kill(const Object* target, bool complete) {
    auto [key, whole] = KillKey(target);
    return TweenSystem::Get().KillTarget(key, whole, complete);
}

int Tweens::Kill(const Transform& t, bool complete) {
    // Exact matching limits this to tweens that target the scene object itself, so a fade on one
    // of its components keeps running.
    return TweenSystem::Get().KillTarget(&t.gameObject(), false, complete);
}

void Tweens::KillAll(bool complete) {
    TweenSystem::Get().KillAll(complete);
}

bool Tweens::IsTweening(const Object* target) {
    // Uses the same key as Kill, so a query and a kill for one object agree on which tweens belong
    // to it.
    auto [key, whole] = KillKey(target);
    return TweenSystem::Get().IsTweening(key, whole);
}

size_t Tweens::ActiveCount() {
    return TweenSystem::Get().ActiveCount();
}

} // namespace eng
