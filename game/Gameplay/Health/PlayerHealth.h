#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/Gameplay/Health/HealthPool.h"

namespace eng {
class ParticleEffect;
}

enum class PLayerType : int32_t { Base = 0, Car = 1, Other = 2 };

// The health of everything on the player's side that enemies can hurt: the base, each car and
// other destroyable objects. Enemies hit it through GetDamage, the healing contract heals every
// one at once, and the base's death loses the level.
class PlayerHealth : public eng::Component, public HealthPool {
public:
    // One hit, less the blocked share (the amount told is the damage really taken); ignored once
    // health is 0 or less.
    void GetDamage(float dmg);
    // A car's blocked share of damage, kept within 0..1; other kinds keep theirs.
    void SetResistance(float percent);

    ::PLayerType PLayerType() const { return _playerType; }

    // Template fields. The upgrade applier multiplies a base's _startHealth before its first
    // frame fills it.
    ::PLayerType _playerType = ::PLayerType::Other;
    // Played on every heal; a health without one heals all the same.
    eng::Ref<eng::ParticleEffect> _healEffect;
    float _resistancePercent = 0;
    // What of the object a player must see (building, roof, its bar), a box in its own space:
    // the dump gives the screen rectangle it covers.
    eng::Vec3 _shownCentre{};
    eng::Vec3 _shownSize{};

    void DumpState(nlohmann::json& self) const override;
    // The base's health goes to battle.playerBase.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;

private:
    void SetHealth(float value);
    void Die() override;
};
