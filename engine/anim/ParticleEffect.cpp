/*
 * Simulates a cone-shaped particle emitter. Play starts a run and emits the burst; each update
 * then ages and moves the particles, drops the dead ones, emits what the rate calls for and, once
 * emission is over and nothing is left, carries out the stop action. Each effect draws its random
 * numbers from its own seed, taken from a counter shared through the engine.
 */
#include "engine/anim/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/scene3d/ActiveSet.h"

namespace eng {

namespace {
// Effects draw from their own sequence, so showing them never changes the game's random numbers;
// the sequence of seeds belongs to the running engine, so two runs show the same effects.
struct EffectSeeds final : EngineSystem {
    uint32_t counter = 0x9E3779B9u;
};

uint32_t NextSeed() {
    uint32_t& counter = Engine::Get().Service<EffectSeeds>().counter;
    counter = counter * 1664525u + 1013904223u;
    // The lowest bit is forced on because the shifts in Random01 would turn a zero seed into zeros
    // for ever, and OnActivate reads 0 as "not seeded yet".
    return counter | 1u;
}
} // namespace

float ParticleEffect::Random01() {
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // Keeps 24 bits, which a float holds exactly; the result runs from 0 to 1, both included.
    return (seed_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleEffect::Play() {
    playing_ = true;
    finished_ = false;
    elapsed_ = 0;
    owed_ = 0;
    // Particles from an earlier play are kept and count towards maxParticles, so a quick replay
    // may emit less than the full burst.
    if (settings_.burst > 0) Emit(settings_.burst);
}

void ParticleEffect::Stop() {
    playing_ = false;
}

void ParticleEffect::Clear() {
    // finished_ is left alone, so clearing a started effect still leads to its stop action on the
    // next update.
    playing_ = false;
    particles_.clear();
}

float ParticleEffect::SizeOf(const Particle& p) const {
    return Mathf::Lerp(settings_.startSize, settings_.endSize, p.age / p.life);
}

Color ParticleEffect::ColorOf(const Particle& p) const {
    return Color::Lerp(settings_.startColor, settings_.endColor, Mathf::Clamp01(p.age / p.life));
}

void ParticleEffect::OnActivate() {
    if (seed_ == 0) seed_ = NextSeed();
    ActiveSet<ParticleEffect>::Add(this);
    // Only the first activation can start the effect by itself; after that, someone has to call
    // Play.
    if (!awoken_) {
        awoken_ = true;
        if (settings_.playOnAwake) Play();
    }
}

void ParticleEffect::OnDeactivate() {
    ActiveSet<ParticleEffect>::Remove(this);
}

void ParticleEffect::Emit(int count) {
    const Transform& t = transform();
    Vec3 origin = t.position();
    Quat rot = t.rotation();
    const float maxAngle = settings_.spread * Mathf::Deg2Rad;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings_.maxParticles; ++i) {
        // A direction inside the cone, spread evenly over its cap.
        float cosA = 1 - Random01() * (1 - std::cos(maxAngle));
        // Rounding can push 1 - cosA * cosA just below zero, and the square root would then be
        // NaN.
        float sinA = std::sqrt(std::max(0.0f, 1 - cosA * cosA));
        float turn = Random01() * 2 * Mathf::PI;
        Vec3 local{sinA * std::cos(turn), sinA * std::sin(turn), cosA};
        Particle p;
        p.position = origin;
        p.velocity = rot * local * (settings_.speed * (0.75f + 0.5f * Random01()));
        // Varies from 0.8 to 1.2 times the lifetime. The lower limit keeps age / life from
        // dividing by zero.
        p.life = std::max(settings_.lifetime * (0.8f + 0.4f * Random01()), 1e-3f);
        particles_.push_back(p);
    }
}

void ParticleEffect::OnUpdate() {
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Runs before the new particles are emitted, so those start their first frame at age 0.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });

    if (playing_) {
        elapsed_ += dt;
        owed_ += settings_.rate * dt;
        // At rate 20 and 0.03 s a frame, 0.6 is owed and none come out; the next frame reaches
        // 1.2, emits one and carries 0.2 over. Particles refused by the maxParticles limit are not
        // owed again.
        int n = static_cast<int>(owed_);
        owed_ -= n;
        Emit(n);
        if (!settings_.looping && elapsed_ >= settings_.duration)
            playing_ = false;
        else if (settings_.looping && elapsed_ >= settings_.duration)
            elapsed_ = std::fmod(elapsed_, settings_.duration);
    }
    // A finished effect with nothing left on screen does what its template says.
    if (!playing_ && particles_.empty() && !finished_) {
        // Set before the stop action so that it runs once per play; Play clears it again.
        finished_ = true;
        if (settings_.stopAction == StopAction::Destroy)
            Destroy(gameObject());
        else if (settings_.stopAction == StopAction::Disable)
            gameObject()->SetActive(false);
    }
}

} // namespace eng
