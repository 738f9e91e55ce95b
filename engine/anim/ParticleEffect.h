#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"

namespace eng {

// What an effect does when it has finished (a one-shot after its last particle died).
enum class StopAction { None, Disable, Destroy };

struct ParticleSettings {
    float duration = 1; // seconds of emission for one play
    bool looping = false;
    bool playOnAwake = true; // starts when the object first becomes active
    float rate = 20;         // particles per second while emitting
    int burst = 0;           // particles at once when a play starts
    float lifetime = 0.8f;
    float speed = 3;
    float spread = 25; // degrees of the cone around the object's forward
    float startSize = 0.4f, endSize = 0.1f;
    Color startColor{1, 0.8f, 0.3f, 1}, endColor{1, 0.2f, 0.05f, 0};
    float gravity = 0; // downward pull, in units per second squared
    StopAction stopAction = StopAction::None;
    int maxParticles = 200;
};

// A particle emitter: a cone of billboards from the object's position along its forward. Its
// particles live in world space, so they stay behind when the object moves. Simulated headless
// too, so playing, stopping and self-removal behave the same without a window.
class ParticleEffect final : public Component {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age = 0;
        float life = 1;
    };

    const ParticleSettings& settings() const { return settings_; }
    void SetSettings(const ParticleSettings& s) { settings_ = s; }

    // Starts emitting (again, from the start of its duration).
    void Play();
    // Stops emitting; the particles already out fade as they would.
    void Stop();
    // Stops and removes every particle at once.
    void Clear();
    // True from Play until Stop, or until a one-shot's duration ends.
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnUpdate() override;

private:
    void Emit(int count);
    float Random01();

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool playing_ = false;
    bool awoken_ = false;
    bool finished_ = true; // nothing to finish until a play starts
    float elapsed_ = 0;
    float owed_ = 0; // fractional particles carried to the next frame
    uint32_t seed_ = 0;
};

} // namespace eng
