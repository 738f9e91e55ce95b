#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace eng {

class GameObject;
class UiDrawList;

// Short flourishes drawn over the interface in screen pixels: bursts of particles, pictures
// flying from one point to another, and pops that swell an object's drawing for a moment. They
// live outside the scene: they make no object, start no tween, draw no shared random number and
// change nothing the game reads, so a run with them plays exactly as one without. The window run
// makes them (`Engine::Service<UiEffects>()`); a headless run has none. They run on real time.
class UiEffects : public EngineSystem {
public:
    // The running engine's, or null when the run made none.
    static UiEffects* Find();

    struct Burst {
        Vec2 at;
        int count = 12;
        // Pixels per second; each particle takes between half and all of it, in any direction
        // within `spread` degrees of straight up.
        float speed = 420;
        float spread = 360;
        // Pixels across at the start; a particle shrinks to nothing over its life.
        float size = 18;
        float seconds = 0.6f;
        // Pixels per second per second, negative pulls down.
        float gravity = -900;
        Color color = Color::White();
        // An emoji for each particle, or empty for round flecks of the colour.
        std::string picture;
        // The diameter a soft flash at the centre grows to; 0 for none.
        float flash = 0;
    };
    void Play(const Burst& burst);

    struct Flight {
        std::string picture;
        Vec2 from, to;
        float size = 56;
        float seconds = 0.6f;
        float delay = 0;
        // The path bows sideways by this fraction of its length.
        float arc = 0.25f;
        // Popped when the picture lands.
        Ref<GameObject> target;
        // Runs when it lands (a chime); never anything the game reads.
        std::function<void()> onLanded;
    };
    void Fly(Flight flight);

    // `target` and its children are drawn up to `strength` larger (0.3 is 30 %), settling back
    // over `seconds` with a little overshoot. A new pop of the same object replaces the old.
    void Pop(GameObject& target, float strength, float seconds);

    // The scale pops give the drawing of `object` now and the centre it swells about; false when
    // no pop holds it.
    bool PopOf(const GameObject& object, Vec2& centre, float& scale) const;
    bool HasPops() const { return !pops_.empty(); }
    // What is playing, on top of everything else in the list.
    void AppendTo(UiDrawList& list) const;

    size_t ParticleCount() const { return particles_.size(); }
    size_t FlightCount() const { return flights_.size(); }
    size_t PopCount() const { return pops_.size(); }

    void OnAnimate() override;
    // A new scene starts clean: nothing of the last one flies on.
    void OnSceneUnload() override;
    // "uiEffects": what plays now and how much has been played in the run.
    void DumpSections(nlohmann::json& root) const override;

private:
    struct Particle {
        Vec2 position, velocity;
        float size, age, life, gravity;
        Color color;
        std::string picture;
        bool flash;
    };
    struct Moving {
        Flight flight;
        float age;
    };
    struct Swell {
        Ref<GameObject> target;
        float strength, age, seconds;
    };
    void Emit(const Burst& burst);
    void Advance(float dt);
    void Land(Moving& m);
    // Within 0..1, from the effects' own generator.
    float Unit();
    static float PopScale(float strength, float t);

    std::vector<Particle> particles_;
    std::vector<Moving> flights_;
    std::vector<Swell> pops_;
    uint32_t noise_ = 0x9E3779B9u;
    struct Played {
        int bursts = 0, flights = 0, landed = 0, pops = 0;
    } played_;
};

} // namespace eng
