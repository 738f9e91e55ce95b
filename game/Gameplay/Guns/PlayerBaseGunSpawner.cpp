/*
 * Fills the deploy points of the base in order, one gun each. SpawnWeaponWithIndex checks the
 * point and the template, lets Deploy build and activate the gun, then records it and raises
 * OnGunDeployed. The list of guns and _currentWeaponIndex grow together, and only after a
 * successful deployment, so a failed attempt leaves its point for the next one.
 */
#include "game/Gameplay/Guns/PlayerBaseGunSpawner.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "game/Gameplay/Guns/Weapon.h"

const eng::RunEvent<Weapon*> PlayerBaseGunSpawner::OnGunDeployed;

int PlayerBaseGunSpawner::FreeSlots() const {
    // Counts entries, not surviving guns: 4 points and 1 recorded gun leave 3, even if that gun is
    // later destroyed.
    return static_cast<int>(_spawnPoints.size()) - static_cast<int>(_spawnWeapons.size());
}

void PlayerBaseGunSpawner::SpawnWeaponWithIndex(int index) {
    if (_currentWeaponIndex >= static_cast<int>(_spawnPoints.size())) return;
    // An index out of range and an empty template entry both become null and take the same error
    // path.
    const eng::Template* gun = index >= 0 && index < static_cast<int>(_weapons.size()) ? _weapons[index] : nullptr;
    if (!gun) {
        eng::Log::Error("PlayerBaseGunSpawner: no gun with index " + std::to_string(index) + " to deploy");
        return;
    }
    eng::GameObject* point = _spawnPoints[_currentWeaponIndex].Get();
    if (!point) {
        eng::Log::Error("PlayerBaseGunSpawner: deploy point " + std::to_string(_currentWeaponIndex) + " is gone");
        return;
    }
    // Looked for before the gun is attached: the gun's own muzzle flashes are no deploy flash.
    eng::ParticleEffect* flash = FlashOf(*point);
    Weapon* weapon = Deploy(*gun, *point);
    if (!weapon) return;
    if (flash)
        flash->Play();
    else
        eng::Log::Warning("PlayerBaseGunSpawner: deploy point " + std::to_string(_currentWeaponIndex) +
                          " has no flash effect; the gun is deployed without it");
    _spawnWeapons.push_back(weapon);
    ++_currentWeaponIndex;
    // Raised last, so a listener that asks FreeSlots already sees this point as used.
    OnGunDeployed.Raise(weapon);
}

Weapon* PlayerBaseGunSpawner::Deploy(const eng::Template& gun, eng::GameObject& point) {
    eng::GameObject* copy = gun.Instantiate();
    copy->transform().SetParent(&point.transform(), false);
    // The local pose is set after parenting, so the gun sits exactly on the point and takes its
    // direction.
    copy->transform().SetLocalPosition({0, 0, 0});
    copy->transform().SetLocalRotation(eng::Quat::Identity());
    copy->transform().SetLocalScale({1, 1, 1});
    Weapon* weapon = copy->GetComponent<Weapon>();
    if (!weapon) {
        eng::Log::Error("PlayerBaseGunSpawner: the template " + gun.name() + " has no Weapon");
        // The copy already hangs on the point, so it is removed before the failure is reported to
        // the caller.
        eng::Destroy(copy);
        return nullptr;
    }
    weapon->Activate();
    return weapon;
}

eng::ParticleEffect* PlayerBaseGunSpawner::FlashOf(eng::GameObject& point) {
    return point.GetComponentInChildren<eng::ParticleEffect>();
}

void PlayerBaseGunSpawner::OnUpdate() {
    // The empty check keeps the random pick from being made over no guns.
    if (!eng::Input::GetKeyDown(eng::KeyCode::U) || _weapons.empty()) return;
    SpawnWeaponWithIndex(eng::Random::Range(0, static_cast<int>(_weapons.size())));
}

void PlayerBaseGunSpawner::DumpSections(nlohmann::json& root) const {
    nlohmann::json guns = nlohmann::json::array();
    for (const eng::Ref<Weapon>& weapon : _spawnWeapons)
        if (const Weapon* w = weapon.Get()) guns.push_back(w->gameObject()->name());
    root["battle"]["playerBase"]["guns"] = guns;
    root["battle"]["playerBase"]["freeGunPoints"] = FreeSlots();
}
