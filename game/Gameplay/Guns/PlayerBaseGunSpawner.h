#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"

namespace eng {
class GameObject;
class ParticleEffect;
class Template;
} // namespace eng

class Weapon;

// The row of deploy points on the player's base. Guns are placed on the points from the first to
// the last, whatever gun each one is, and a point is never freed in a battle.
class PlayerBaseGunSpawner : public eng::Component {
public:
    // Each gun deployed on a base, once it stands on its point.
    static const eng::RunEvent<Weapon*> OnGunDeployed;

    // Deploy points left.
    int FreeSlots() const;
    // Copies gun template `index` onto the next free point, switches its range on and plays the
    // point's flash. With no point left nothing happens; an unknown index is logged and uses no
    // point.
    void SpawnWeaponWithIndex(int index);
    const std::vector<eng::Ref<Weapon>>& SpawnWeapons() const { return _spawnWeapons; }

    // Template fields.
    // The guns that can be deployed, by index.
    std::vector<const eng::Template*> _weapons;
    // Deploy points, each with its flash effect on itself or beneath it.
    std::vector<eng::Ref<eng::GameObject>> _spawnPoints;

    // battle.playerBase.guns: the deployed guns by name, in order of deployment.
    void DumpSections(nlohmann::json& root) const override;

protected:
    // The developer key U deploys a random gun.
    void OnUpdate() override;

private:
    Weapon* Deploy(const eng::Template& gun, eng::GameObject& point);
    static eng::ParticleEffect* FlashOf(eng::GameObject& point);

    std::vector<eng::Ref<Weapon>> _spawnWeapons;
    int _currentWeaponIndex = 0;
};
