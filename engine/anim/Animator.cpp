/*
 * Runs a controller's state machine for one object and poses a target transform from the current
 * clip. An update takes at most one transition, advances the time, raises the events passed on the
 * way and then applies the pose on top of the rest pose that SetTarget recorded. The controller is
 * shared and read-only; parameter values, state and time are kept here. SetController has to come
 * before the parameter setters, which look names up in it.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

using Kind = AnimatorController::ParamKind;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    if (!controller_) return;
    // Triggers start unset even if their initial flag is true; only bools take it over.
    for (const auto& p : controller_->params) values_[p.name] = p.kind == Kind::Bool && p.initial;
    if (!controller_->states.empty()) Enter(controller_->states.front().name);
}

void Animator::SetTarget(GameObject* target) {
    target_ = target;
    // Set for null as well, so SetTarget(nullptr) means "move nothing" and keeps OnFirstFrame from
    // picking the first child.
    targetChosen_ = true;
    if (target) {
        // The rest pose is read once, here, so the target should be in its resting place when it
        // is chosen.
        restPosition_ = target->transform().localPosition();
        restRotation_ = target->transform().localRotation();
        restScale_ = target->transform().localScale();
    }
}

bool* Animator::Find(const std::string& name, Kind kind, const char* what) {
    const AnimatorController::Param* p = controller_ ? controller_->FindParam(name) : nullptr;
    // A parameter of the wrong kind is treated like a missing one: SetBool on a trigger logs a
    // warning and changes nothing.
    if (!p || p->kind != kind) {
        Log::Warning(std::string("Animator on '") + gameObject()->name() + "': no " + what + " parameter '" + name +
                     "'");
        return nullptr;
    }
    return &values_[name];
}

void Animator::SetBool(const std::string& name, bool value) {
    if (bool* v = Find(name, Kind::Bool, "bool")) *v = value;
}

bool Animator::GetBool(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second;
}

void Animator::SetTrigger(const std::string& name) {
    if (bool* v = Find(name, Kind::Trigger, "trigger")) *v = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (bool* v = Find(name, Kind::Trigger, "trigger")) *v = false;
}

void Animator::OnFirstFrame() {
    if (targetChosen_) return;
    Transform& t = transform();
    SetTarget(t.childCount() > 0 ? &t.GetChild(0)->gameObject() : nullptr);
}

bool Animator::Holds(const AnimatorController::Transition& t, const AnimatorController::State& current) const {
    // With no source state the transition fits every state but its own target; otherwise it would
    // re-enter that state and restart the clip on each update.
    if (t.from.empty() ? t.to == current.name : t.from != current.name) return false;
    // Clip time is time_ times speed, so a 1 s clip at speed 2 is over after 0.5 s. Looping clips
    // do not wait.
    if (t.atClipEnd && !current.clip.loop && time_ * current.speed < current.clip.length) return false;
    for (const auto& c : t.conditions) {
        auto it = values_.find(c.param);
        bool v = it != values_.end() && it->second;
        // Fails when the value is true for IsFalse, or false for IsTrue and Triggered. An unknown
        // parameter counts as false.
        if ((c.test == AnimatorController::Test::IsFalse) == v) return false;
    }
    return true;
}

void Animator::Enter(const std::string& state) {
    state_ = state;
    time_ = 0;
}

void Animator::OnUpdate() {
    if (!controller_) return;
    const auto* current = controller_->FindState(state_);
    if (!current) return;
    // One transition a frame, the first that holds, in the order the controller lists them.
    for (const auto& t : controller_->transitions) {
        if (!Holds(t, *current)) continue;
        const auto* next = controller_->FindState(t.to);
        if (!next) continue;
        // Triggers are used up only once the transition is certain to happen, so one that fails on
        // another condition leaves them set.
        for (const auto& c : t.conditions)
            if (c.test == AnimatorController::Test::Triggered) values_[c.param] = false;
        Enter(next->name);
        current = next;
        // The lower bound is exclusive, so it starts at -1 to let an event at time 0 go off on
        // entry.
        RaiseEvents(current->clip, -1.0f, 0.0f);
        break;
    }
    float before = time_ * current->speed;
    time_ += Time::deltaTime();
    RaiseEvents(current->clip, before, time_ * current->speed);
    ApplyPose(*current);
}

void Animator::RaiseEvents(const AnimationClip& clip, float from, float to) {
    // Events in (from, to], unrolled over the loops the frame went through.
    if (clip.events.empty() || to <= from) return;
    const float len = clip.length > 0 ? clip.length : 1;
    const std::string owner = state_;
    if (!clip.loop) {
        for (const auto& e : clip.events)
            if (e.time > from && e.time <= to && state_ == owner) OnAnimationEvent.Raise(e.name);
        return;
    }
    // Starts at the loop that contains `from`. With length 1, from 0.9 to 2.1, an event at 0.5 is
    // tried at 0.5, 1.5 and 2.5, and only 1.5 is raised.
    for (float cycle = std::floor(std::max(from, 0.0f) / len) * len; cycle <= to; cycle += len)
        for (const auto& e : clip.events) {
            float at = cycle + e.time;
            if (at > from && at <= to && state_ == owner) OnAnimationEvent.Raise(e.name);
        }
}

void Animator::ApplyPose(const AnimatorController::State& state) {
    GameObject* g = target_.Get();
    if (!g) return;
    auto pose = state.clip.Sample(time_ * state.speed);
    Transform& t = g->transform();
    // The offset is turned by the rest rotation, so a lunge goes the way the target faces at rest.
    t.SetLocalPosition(restPosition_ + restRotation_ * pose.position);
    t.SetLocalRotation(restRotation_ * pose.rotation);
    t.SetLocalScale(restScale_ * pose.scale);
}

} // namespace eng
