/*
 * Runs the targeting and firing cycle shared by the guns. Trigger events keep the list of enemies
 * in range, and a routine waits out FireRate before TryShoot chooses a target from that list. A
 * target leads to the subclass's Shoot, which must start the next wait itself; without one,
 * TryShoot starts it. Between attempts OnUpdate keeps the gun turned towards _lastTarget.
 */
#include "game/Gameplay/Guns/Weapon.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/SphereCollider.h"
#include "game/Gameplay/Guns/AimPoint.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

const char* WeaponTypeName(WeaponType type) {
    switch (type) {
    case WeaponType::Simple: return "Simple";
    case WeaponType::Cannon: return "Cannon";
    case WeaponType::Flame: return "Flame";
    case WeaponType::Machinegun: return "Machinegun";
    }
    // Reached only by a value outside the enum, for instance one cast from a number.
    return "Simple";
}

void Weapon::SetFireRate(float value) {
    FireRate(value);
}

eng::ParticleEffect* Weapon::CoolGlassesEffect() const {
    return _coolGlassesEffect.Get();
}

eng::ParticleEffect* Weapon::FastAssBulletEffect() const {
    return _fastAsBulletEffect.Get();
}

eng::ParticleEffect* Weapon::HeavyWeaponEffect() const {
    return _heavyWeaponEffect.Get();
}

eng::ParticleEffect* Weapon::RoadRageEffect() const {
    return _roadRageEffect.Get();
}

void Weapon::OnActivate() {
    // The listener lives only while the gun is active, so a bonus raised while it is off does not
    // reach CoolGlasses.
    if (DamageUpgradeManager* m = DamageUpgradeManager::Instance())
        ListenWhileActive(m->OnRadiusMultiplier, &Weapon::CoolGlasses);
    // A gun switched off and on again goes on firing: its wait ended with the deactivation.
    if (_cycleStarted) DelayBetweenShoots();
}

void Weapon::OnFirstFrame() {
    // Set before the first wait so that later activations restart the cycle, while the activation
    // before the first frame does not.
    _cycleStarted = true;
    DelayBetweenShoots();
}

void Weapon::OnUpdate() {
    if (EnemyHealth* target = _lastTarget.Get()) Face(*target);
}

void Weapon::Activate() {
    eng::SphereCollider* range = _collider.Get();
    if (!range) {
        eng::Log::Error("Weapon " + gameObject()->name() + ": no range collider to switch on; the gun sees nobody");
        return;
    }
    range->SetEnabled(true);
    WidenRange();
}

void Weapon::CoolGlasses() {
    if (eng::ParticleEffect* effect = _coolGlassesEffect.Get()) effect->Play();
    WidenRange();
}

void Weapon::WidenRange() {
    const DamageUpgradeManager* m = Modifiers();
    eng::SphereCollider* range = _collider.Get();
    // Adds to the current radius, so calls accumulate: 5 with a bonus of 2 gives 7, and a further
    // call with the bonus at 3 gives 10.
    if (m && range) range->SetRadius(range->radius() + m->PlusRadius());
}

EnemyHealth* Weapon::LastTarget() const {
    return _lastTarget.Get();
}

float Weapon::Range() const {
    const eng::SphereCollider* range = _collider.Get();
    return range ? range->radius() : 0;
}

const DamageUpgradeManager* Weapon::Modifiers() const {
    const DamageUpgradeManager* m = DamageUpgradeManager::Instance();
    if (!m && !_toldNoModifiers) {
        eng::Log::Warning("Weapon " + gameObject()->name() +
                          ": the battle has no DamageUpgradeManager; the gun fires without modifiers");
        // Modifiers is const and read for every wait, so this mutable flag keeps the warning to
        // one per gun.
        _toldNoModifiers = true;
    }
    return m;
}

float Weapon::DamageFactor() const {
    const DamageUpgradeManager* m = Modifiers();
    return m ? m->DamageMultiplierBullet() : 1.0f;
}

void Weapon::OnTriggerBegin(eng::Collider& other) {
    EnemyHealth* enemy = other.GetComponent<EnemyHealth>();
    // Entries are per collider: an enemy entering with two gets two entries, and OnTriggerEnd
    // removes one for each that leaves.
    if (enemy && !enemy->IsDie()) _enemies.push_back(enemy);
}

void Weapon::OnTriggerEnd(eng::Collider& other) {
    EnemyHealth* enemy = other.GetComponent<EnemyHealth>();
    if (!enemy) return;
    auto it = std::find(_enemies.begin(), _enemies.end(), enemy);
    if (it != _enemies.end()) _enemies.erase(it);
    std::erase_if(_enemies, [](const eng::Ref<EnemyHealth>& e) { return !e; });
}

void Weapon::DelayBetweenShoots() {
    // Keeps a single wait per gun; a second one running beside it would add extra shots.
    if (_betweenShotsRoutine) StopRoutine(_betweenShotsRoutine);
    _betweenShotsRoutine = StartRoutine(WaitWithCallback(FireRate()));
}

// Sums the frames' game time until it reaches the delay. Every wait lasts at least one frame,
// so a delay of 0 cannot make the cycle call itself without end.
eng::Routine Weapon::WaitWithCallback(float duration) {
    float elapsed = 0;
    do {
        // The frame that starts the wait counts too. With frames of 0.1 and a delay of 0.25 the
        // sum passes the delay on the third addition, and the attempt follows one frame later.
        elapsed += eng::Time::deltaTime();
        co_await eng::NextFrame{};
    } while (elapsed < duration);
    TryShoot();
}

void Weapon::TryShoot() {
    if (ChooseTarget()) {
        // Shoot has to end in DelayBetweenShoots, since this path returns without starting a wait.
        Shoot();
        return;
    }
    NoTargetInRange();
    DelayBetweenShoots();
}

// A dead enemy leaves the list at once: a destroyed base that stays in range must not hold the
// gun's aim, and a random pick must not waste the shot on a corpse.
void Weapon::DropGoneAndDead() {
    std::erase_if(_enemies, [](const eng::Ref<EnemyHealth>& e) { return !e || e->IsDie(); });
}

EnemyHealth* Weapon::FirstBuilding() const {
    // Entries are dereferenced unchecked, so DropGoneAndDead must have run first, as it does in
    // ChooseTarget.
    for (const eng::Ref<EnemyHealth>& e : _enemies)
        if (e->EnemyType() == ::EnemyType::Building) return e.Get();
    return nullptr;
}

EnemyHealth* Weapon::ChooseTarget() {
    DropGoneAndDead();
    if (_enemies.empty()) return nullptr;
    EnemyHealth* building = FirstBuilding();
    EnemyHealth* last = _lastTarget.Get();
    // Being alive is not enough: a target that has left the range is no longer in the list and is
    // given up.
    const bool keep = last && !last->IsDie() && std::find(_enemies.begin(), _enemies.end(), last) != _enemies.end();
    if (keep) {
        // The gun turns to it frame by frame.
        if (building) _lastTarget = building;
        return _lastTarget.Get();
    }
    _lastTarget = building ? building : _enemies[eng::Random::Range(0, static_cast<int>(_enemies.size()))].Get();
    // A new target is faced at once because Shoot follows in the same call, before the next
    // OnUpdate.
    Face(*_lastTarget);
    return _lastTarget.Get();
}

void Weapon::Face(const EnemyHealth& target) {
    eng::Vec3 to = AimPoint(*target.gameObject()) - transform().position();
    // A target practically at the gun's own position gives no direction to normalize, so the gun
    // keeps its present one.
    if (to.Length() <= 0.00001f) return;
    transform().SetForward(to.Normalized());
}

void Weapon::DumpState(nlohmann::json& self) const {
    const EnemyHealth* target = _lastTarget.Get();
    self = {{"weaponType", WeaponTypeName(_weaponType)},
            {"range", Range()},
            {"fireRate", FireRate()},
            {"enemiesInRange", _enemies.size()},
            {"target", target ? nlohmann::json(target->gameObject()->name()) : nlohmann::json(nullptr)}};
}
