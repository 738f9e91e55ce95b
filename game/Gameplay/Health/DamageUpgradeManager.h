#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Keeper.h"
#include "game/Gameplay/Health/ModifierValues.h"

// The battle's modifiers of the player's side: damage factors of bullets (and flames) and of
// bumpers, the factor on the delay between shots, the factor on car speed, the bonus to every
// gun's range and three switches. Contracts and upgrades multiply them in; cars, bumpers, guns
// and bullets read them as they fire, hit or appear. Nothing is saved: every battle starts from
// its template's values.
class DamageUpgradeManager : public eng::Component, public eng::SceneKeeper<DamageUpgradeManager> {
public:
    // Raised after the new value is stored, so listeners read it.
    eng::Event<> OnSpeedMultiplier;
    eng::Event<> OnRadiusMultiplier;
    eng::Event<> OnBamperActivate;

    // What readers use. Damage and speed never fall below the base value; the delay between
    // shots is only ever shortened.
    float DamageMultiplierBullet() const;
    float DamageMultiplierBumper() const;
    float FireRateMultiplier() const;
    float SpeedMultiplier() const;
    float PlusRadius() const { return _plusRadius; }
    bool IsNeedBumper() const { return _isNeedBumper; }
    bool IsOily() const { return _isOily; }
    bool IsHell() const { return _isHell; }

    // Each numeric setter multiplies the stored value by a factor above 0; any other factor is
    // refused with a warning (a delay factor of 0 would make a gun shoot without end).
    void SetPlusDamageBullets(float dmg);
    void SetPlusDamageBumper(float dmg);
    void SetMinusFireRateWeapon(float rate);
    void SetNeedBumper();
    void SetPlusRadius(float radius);
    void SetPSpeedMultiplier(float plus);
    void SetOily();
    void SetHell();

    // Sets the template fields below from the battle's start values.
    void StartWith(const ModifierValues& values);

    // Template fields: start values of the battle.
    float _plusDamageBullet = 1;
    float _plusDamageBumper = 1;
    bool _isNeedBumper = false;
    float _fireRateMultiplier = 1;
    float _plusSpeed = 1;
    float _plusRadius = 1;
    bool _isOily = false;
    bool _isHell = false;

    // battle.modifiers: the values the readers get.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;

private:
    static bool IsFactor(const char* setter, float factor);
};
