#include "game/Gameplay/Health/FadingHealthBar.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/WorldBar.h"
#include "game/Gameplay/Health/HealthPool.h"

void FadingHealthBar::OnActivate() {
    eng::Component* health = WatchedHealth();
    auto* pool = dynamic_cast<HealthPool*>(health);
    if (!pool) {
        eng::Log::Warning(TypeName() + " " + gameObject()->name() + ": no health to follow");
        return;
    }
    ListenWhileActive(pool->OnDamagePercent, &FadingHealthBar::UpdateVisual);
}

// Let go while switched off, so a bar switched on again listens once.
void FadingHealthBar::UpdateVisual(float value) {
    // A report of 1 (the reset, a full heal) moves the fill but never shows a hidden bar.
    if (value < 1) {
        if (eng::GameObject* visual = _visual.Get()) visual->SetActive(true);
        if (eng::WorldBar* group = _canvasGroup.Get()) group->SetAlpha(1);
    }
    StopAllRoutines();
    _lerpRoutine = StartRoutine(Lerp(BarValue::Fill, value, _lerpDuration));
}

float FadingHealthBar::Read(BarValue which) const {
    const eng::WorldBar* bar = which == BarValue::Fill ? _barFill.Get() : _canvasGroup.Get();
    if (!bar) return 0;
    return which == BarValue::Fill ? bar->fill() : bar->alpha();
}

void FadingHealthBar::Write(BarValue which, float value) {
    eng::WorldBar* bar = which == BarValue::Fill ? _barFill.Get() : _canvasGroup.Get();
    if (!bar) return;
    if (which == BarValue::Fill)
        bar->SetFill(value);
    else
        bar->SetAlpha(value);
}

// Each frame the value covers a growing share of what is left, and reaches the end on the frame
// the time is up; a duration of 0 skips the loop and still ends on the end value.
eng::Routine FadingHealthBar::Lerp(BarValue which, float end, float duration) {
    float t = 0;
    while (t < duration) {
        t += eng::Time::deltaTime();
        Write(which, Read(which) + (end - Read(which)) * eng::Mathf::Clamp01(t / duration));
        co_await eng::NextFrame{};
    }
    Write(which, end);
    if (which == BarValue::Fill) Pause();
}

void FadingHealthBar::Pause() {
    if (_waitRoutine) StopRoutine(_waitRoutine);
    _waitRoutine = StartRoutine(WaitBeforeOff());
}

eng::Routine FadingHealthBar::WaitBeforeOff() {
    co_await eng::WaitSeconds{_waitBeforeOffDuration};
    Fade();
}

// The faded bar stays active at opacity 0, so the next hit only has to raise the opacity.
void FadingHealthBar::Fade() {
    if (_lerpCanvasRoutine) StopRoutine(_lerpCanvasRoutine);
    _lerpCanvasRoutine = StartRoutine(Lerp(BarValue::Opacity, 0, _lerpAlphaDuration));
}

void FadingHealthBar::DumpState(nlohmann::json& self) const {
    const eng::GameObject* visual = _visual.Get();
    const eng::WorldBar* bar = _barFill.Get();
    const eng::WorldBar* group = _canvasGroup.Get();
    self = {{"shown", visual && visual->activeSelf()},
            {"fill", bar ? bar->fill() : 0.0f},
            {"opacity", group ? group->alpha() : 0.0f}};
}
