#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Gameplay/Enemies/EnemyWave.h"

class EnemyHealth;
class PlayerHealth;

// An enemy building that releases waves of units at the player's base. It stays quiet until its
// first accepted hit; after the start delay it releases its waves in order, then repeats the
// last one until it is destroyed. Units already in the field walk on after its fall.
class EnemyBase : public eng::Component {
public:
    // Waves released so far (repeats of the last one included) and the units they held.
    int WavesReleased() const { return _wavesReleased; }
    int UnitsReleased() const { return _unitsReleased; }
    // Index of the wave to release next.
    int CurrentWave() const { return _currentWave; }

    // Template fields.
    float _startSpawnDelay = 2;
    // At least one wave; the last one must wait a positive time before it repeats.
    std::vector<EnemyWave> _enemyWaves;
    eng::Ref<eng::GameObject> _enemySpawnPoint;
    eng::Ref<PlayerHealth> _playerBase;
    eng::Ref<EnemyHealth> _enemyHealth;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void StartSpawnEnemies(float fraction);
    // Calls `callback` once `duration` seconds of frame time have added up (at once for 0 or
    // less, unless at least one frame must pass). One timer at a time: a new one stops the last.
    void SpawnTimer(float duration, std::function<void()> callback, bool atLeastOneFrame = false);
    eng::Routine Timer(float duration, std::function<void()> callback);
    void SpawnWave();
    void SpawnEnemy(const EnemyWaveParam& entry);
    void Die();

    int _currentWave = 0;
    bool _isDie = false;
    bool _started = false;
    eng::RoutineHandle _spawnRoutine;
    int _wavesReleased = 0;
    int _unitsReleased = 0;
};
