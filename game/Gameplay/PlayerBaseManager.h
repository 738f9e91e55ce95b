#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"

// The gun points of the player's base as the battle reaches them: whether one is still free,
// and a gun of a given kind deployed onto the next one. Points fill in order and never free.
class PlayerBaseManager : public eng::Component, public eng::SceneKeeper<PlayerBaseManager> {
public:
    // Editor field: how many guns the base can take.
    int _gunPoints = 3;

    // Deploys gun `index` on the next free point; ignored when none is left.
    void SpawnNeWeapon(int index);
    bool HasFreeSlot() const;
    // The guns deployed so far, by index, in order.
    const std::vector<int>& DeployedGuns() const { return _deployed; }

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;

private:
    std::vector<int> _deployed;
};
