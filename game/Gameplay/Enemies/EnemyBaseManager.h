#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng

class EnemyBaseResourceSpawner;
class EnemyHealth;

// The level's keeper of the enemy bases: it gives each base its health bar in the battle
// interface, counts the bases still standing and wins the level when the last one falls, shows
// the bases' loot bars once the route is drawn and the battle interface once the gameplay camera
// is in place.
class EnemyBaseManager : public eng::Component, public eng::SceneKeeper<EnemyBaseManager> {
public:
    // A building on its first frame: its health bar, and one more base that must fall.
    void AddHpBar(EnemyHealth& enemyBase);
    // A base's loot spawner on its first frame; each one once. Its bar shows at once when the
    // bars are already shown.
    void AddResourceSpawner(EnemyBaseResourceSpawner& spawner);
    void ActivateResourceBars();
    // The route has been handed over: every base not yet hit starts counting to its wake.
    void StartWakeTimers();
    void ActivateGameUI();

    int BaseAliveCount() const { return _baseAliveCount; }

    // Template fields.
    eng::Ref<eng::GameObject> _gameUI;
    eng::Ref<eng::GameObject> _enemyHPbarsRoot;
    // Carries an EnemyBaseHpBar.
    const eng::Template* _enemyBaseHpBarTemplate = nullptr;

    // "battle": every registered base, and the units alive and released.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;

private:
    void CheckForAllBaseDie();
    void MakeHpBar(EnemyHealth& enemyBase);

    std::vector<eng::Ref<EnemyBaseResourceSpawner>> _resourceSpawners;
    std::vector<eng::Ref<EnemyHealth>> _bases;
    int _baseAliveCount = 0;
    bool _resourceBarsShown = false;
};
