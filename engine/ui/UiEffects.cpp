/*
 * Runs short-lived screen effects: particles thrown by bursts, pictures flying along a curve, and
 * pops that swell an object. Advance ages all three lists and drops what has finished; a finished
 * flight lands, which throws more particles, pops its target if there still is one, and then runs
 * its callback. Drawing changes nothing here: PopOf and AppendTo work out scale, place and fade
 * from the ages Advance left. Unloading the scene empties the lists but keeps the played counts.
 */
#include "engine/ui/UiEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"

namespace eng {

namespace {
constexpr float kPi = 3.14159265f;
// A landing picture throws a small sparkle of its own.
constexpr int kLandingSparks = 6;

// A quadratic Bezier curve. At t = 0.5 the weights are 0.25, 0.5 and 0.25, so the path gets
// halfway from the straight line to `bend`.
Vec2 Along(const Vec2& from, const Vec2& bend, const Vec2& to, float t) {
    const float u = 1 - t;
    return from * (u * u) + bend * (2 * u * t) + to * (t * t);
}

float EaseInOut(float t) {
    return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

std::array<Vec2, 4> Square(Vec2 centre, float size) {
    const float h = size / 2;
    return {Vec2{centre.x - h, centre.y - h}, Vec2{centre.x - h, centre.y + h}, Vec2{centre.x + h, centre.y + h},
            Vec2{centre.x + h, centre.y - h}};
}

UiDrawItem Spot(Vec2 centre, float size, Color color, const std::string& picture) {
    UiDrawItem item;
    item.kind = picture.empty() ? UiDrawItem::Kind::Panel : UiDrawItem::Kind::Picture;
    item.corners = Square(centre, size);
    item.color = color;
    item.content = picture;
    item.preserveAspect = true;
    // A radius of half the side rounds the square into a disk.
    if (picture.empty()) item.cornerRadius = size / 2;
    return item;
}
} // namespace

UiEffects* UiEffects::Find() {
    return Engine::Exists() ? Engine::Get().FindService<UiEffects>() : nullptr;
}

// The state must not be zero: shifts and xors would keep it zero for ever.
float UiEffects::Unit() {
    // xorshift32: the effects' own numbers, so the game's generator never moves for them.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    // 24 bits fit a float exactly, so the result stays below 1 and cannot round up to it.
    return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 24);
}

void UiEffects::Play(const Burst& burst) {
    ++played_.bursts;
    Emit(burst);
}

// Play counts a burst before coming here; a landing comes here directly, so its sparkle is not
// counted as one.
void UiEffects::Emit(const Burst& burst) {
    // The floor keeps every particle's life above zero, since AppendTo divides by it.
    const float life = std::max(burst.seconds, 0.05f);
    if (burst.flash > 0)
        particles_.push_back({burst.at,
                              {},
                              burst.flash,
                              0,
                              life * 0.5f,
                              0,
                              Color::Lerp(burst.color, Color::White(), 0.5f).WithAlpha(0.7f),
                              "",
                              true});
    // The spread is centred on straight up: 90 degrees gives angles from 45 to 135.
    const float spread = std::clamp(burst.spread, 0.0f, 360.0f) * kPi / 180;
    for (int i = 0; i < std::max(burst.count, 0); ++i) {
        const float angle = kPi / 2 + (Unit() - 0.5f) * spread;
        const float speed = burst.speed * (0.5f + 0.5f * Unit());
        const float size = burst.size * (0.7f + 0.6f * Unit());
        particles_.push_back({burst.at, Vec2{std::cos(angle), std::sin(angle)} * speed, size, 0,
                              life * (0.7f + 0.3f * Unit()), burst.gravity, burst.color, burst.picture, false});
    }
}

void UiEffects::Fly(Flight flight) {
    ++played_.flights;
    flight.seconds = std::max(flight.seconds, 0.05f);
    flights_.push_back({std::move(flight), 0});
}

// A new pop replaces the one its target already has, so repeated pops restart the swell instead of
// piling up.
void UiEffects::Pop(GameObject& target, float strength, float seconds) {
    ++played_.pops;
    std::erase_if(pops_, [&](const Swell& s) { return s.target.Get() == &target; });
    pops_.push_back({Ref<GameObject>(&target), strength, 0, std::max(seconds, 0.05f)});
}

// A quick swell to `strength` and back, one small dip below, then still.
float UiEffects::PopScale(float strength, float t) {
    if (t <= 0 || t >= 1) return 1;
    // The sine is zero at both ends, so the scale leaves and rejoins 1 without a jump. With
    // strength 0.25 it is about 1.22 at t = 1/6 and 0.96 at t = 1/2.
    return 1 + strength * 2 * std::exp(-5 * t) * std::sin(3 * kPi * t);
}

// A pop covers its target and everything below it, all scaled about the target's centre so the
// parts keep their arrangement. The first match wins, so nested pops do not multiply. On false,
// `centre` and `scale` are left as they were.
bool UiEffects::PopOf(const GameObject& object, Vec2& centre, float& scale) const {
    for (const Swell& s : pops_) {
        const GameObject* target = s.target.Get();
        if (!target || (target != &object && !object.transform().IsChildOf(&target->transform()))) continue;
        const auto* rect = target->GetComponent<RectTransform>();
        if (!rect) continue;
        const std::array<Vec3, 4> c = rect->GetWorldCorners();
        centre = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        scale = PopScale(s.strength, s.age / s.seconds);
        return true;
    }
    return false;
}

void UiEffects::AppendTo(UiDrawList& list) const {
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        if (p.flash) {
            // A soft disk that grows out of the centre as it fades.
            list.Add(Spot(p.position, p.size * (0.3f + 0.7f * t), p.color.WithAlpha(p.color.a * (1 - t)), ""));
            continue;
        }
        const float size = p.size * (1 - t * t);
        Color c = p.color;
        // Full opacity holds until t = 0.6, then fades to nothing at the end of life.
        c.a *= std::min(1.0f, 2.5f * (1 - t));
        if (size > 0.5f && c.a > 0) list.Add(Spot(p.position, size, c, p.picture));
    }
    for (const Moving& m : flights_) {
        // The age includes the delay, and nothing is drawn until that has passed.
        if (m.age < m.flight.delay) continue;
        const Flight& f = m.flight;
        const float t = EaseInOut(std::clamp((m.age - f.delay) / f.seconds, 0.0f, 1.0f));
        const Vec2 d = f.to - f.from;
        // The bend lies off the midpoint, to the left of the direction of travel for a positive
        // arc. From (0, 0) to (100, 0) with arc 0.5 it is (50, 50), and the path peaks at (50,
        // 25).
        const Vec2 bend = (f.from + f.to) * 0.5f + Vec2{-d.y, d.x} * f.arc;
        // Larger in the middle of the way, as if it rose towards the player.
        const float size = f.size * (1 + 0.35f * std::sin(kPi * t));
        list.Add(Spot(Along(f.from, bend, f.to, t), size, Color::White(), f.picture));
    }
}

void UiEffects::Land(Moving& m) {
    ++played_.landed;
    Burst sparkle;
    sparkle.at = m.flight.to;
    sparkle.count = kLandingSparks;
    sparkle.speed = 260;
    sparkle.size = 12;
    sparkle.seconds = 0.35f;
    sparkle.gravity = 0;
    sparkle.color = {1, 0.92f, 0.55f, 1};
    Emit(sparkle);
    // A target destroyed during the flight only loses its pop; the callback still runs.
    if (GameObject* target = m.flight.target.Get()) Pop(*target, 0.25f, 0.3f);
    if (m.flight.onLanded) m.flight.onLanded();
}

void UiEffects::Advance(float dt) {
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += p.gravity * dt;
        // Air slows the flecks, so a burst opens fast and hangs for a moment.
        p.velocity *= std::exp(-2.5f * dt);
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    std::vector<Moving> landing;
    for (Moving& m : flights_) m.age += dt;
    for (auto it = flights_.begin(); it != flights_.end();) {
        if (it->age >= it->flight.delay + it->flight.seconds) {
            landing.push_back(std::move(*it));
            it = flights_.erase(it);
        } else {
            ++it;
        }
    }
    // Landed after the list is settled: what a landing starts joins it safely.
    for (Moving& m : landing) Land(m);
    // Pops age after the landings, so one started just now already gets this step, while its
    // sparkle waits for the next.
    for (Swell& s : pops_) s.age += dt;
    std::erase_if(pops_, [](const Swell& s) { return !s.target || s.age >= s.seconds; });
}

void UiEffects::OnAnimate() {
    // The cap keeps a long frame from skipping an effect: after a two-second stall it moves on by
    // 0.1 seconds.
    Advance(std::clamp(Time::unscaledDeltaTime(), 0.0f, 0.1f));
}

// Flights still under way are dropped without landing, so their callbacks do not run.
void UiEffects::OnSceneUnload() {
    particles_.clear();
    flights_.clear();
    pops_.clear();
}

void UiEffects::DumpSections(nlohmann::json& root) const {
    root["uiEffects"] = {{"particles", particles_.size()},
                         {"flights", flights_.size()},
                         {"pops", pops_.size()},
                         {"played",
                          {{"bursts", played_.bursts},
                           {"flights", played_.flights},
                           {"landed", played_.landed},
                           {"pops", played_.pops}}}};
}

} // namespace eng
