#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class WorldBar;
} // namespace eng

class EnemyHealth;

// Turns the damage an enemy base takes into chests on the board: each time the damage added up
// reaches the current threshold a chest flies from the base, and what went over is kept for the
// next one. One chest per hit at most, however large the hit. A bar over the base shows how
// close the next chest is, from the drawn route to the base's fall.
class EnemyBaseResourceSpawner : public eng::Component {
public:
    void ActivateBar();
    void DeactivateBar();
    // The amount of one accepted hit on the base.
    void CheckDamagePercent(float dmg);

    float CurrentDamage() const { return _currentDamage; }
    int CurrentLevel() const { return _currentLevel; }

    // Template fields.
    eng::Ref<EnemyHealth> _enmHealthController;
    // Thresholds by chest, in order; the last one repeats. Each above 0.
    std::vector<float> _needDmgToSpawn;
    eng::Ref<eng::GameObject> _barRoot;
    eng::Ref<eng::WorldBar> _fillBar;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;

private:
    void ShowBar(bool shown);
    void SpawnChest();

    float _currentDamage = 0;
    int _currentLevel = 0;
};
