#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace eng {
class ParticleEffect;
class Template;
} // namespace eng

enum class PLayerType : int32_t { Base = 0, Car = 1, Other = 2 };

// The health of everything on the player's side that enemies can hurt: the base, each car and
// other destroyable objects. Enemies hit it through GetDamage, the healing contract heals every
// one at once, and the base's death loses the level.
class PlayerHealth : public eng::Component {
public:
    // Once, when health first reaches 0 or less.
    eng::Event<> OnDie;
    // Health left as a fraction of full health: at the reset, after each hit and each heal.
    eng::Event<float> OnDamagePercent;
    // The damage a hit really did, after resistance.
    eng::Event<float> OnGetDamageValue;

    // One hit, less the blocked share; ignored once health is 0 or less.
    void GetDamage(float dmg);
    // The hit effect at a world position; nothing without one.
    void ShowImpactEffect(eng::Vec3 point) const;
    // A car's blocked share of damage, kept within 0..1; other kinds keep theirs.
    void SetResistance(float percent);

    bool IsDie() const { return _isDie; }
    ::PLayerType PLayerType() const { return _playerType; }
    float CurrentHealth() const { return _currentHealth; }
    float StartHealth() const { return _startHealth; }

    // Template fields. The upgrade applier multiplies a base's _startHealth before the first frame.
    ::PLayerType _playerType = ::PLayerType::Other;
    float _startHealth = 100;
    const eng::Template* _impactEffect = nullptr;
    // Played on every heal; a health without one heals all the same.
    eng::Ref<eng::ParticleEffect> _healEffect;
    float _resistancePercent = 0;

    void DumpState(nlohmann::json& self) const override;
    // The base's health goes to battle.playerBase.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFirstFrame() override;

private:
    void SetHealth(float value);
    void Die();
    void ReportFraction();
    float _currentHealth = 0;
    bool _isDie = false;
};
