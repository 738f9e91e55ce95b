#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Gameplay/Enemies/EnemyWave.h"

class EnemyHealth;
class PlayerHealth;

// An enemy building that releases waves of units at the player's base. It stays quiet until its
// first accepted hit, or until it wakes by itself a while after the route was handed over; after
// the start delay it releases its waves in order, then repeats the last one until it is
// destroyed. Every repeat comes back stronger, so a level that neither side is winning still
// ends: in time the units outlast any defence and the player's base falls. Units already in the
// field walk on after its fall.
class EnemyBase : public eng::Component {
public:
    // Waves released so far (repeats of the last one included) and the units they held.
    int WavesReleased() const { return _wavesReleased; }
    int UnitsReleased() const { return _unitsReleased; }
    // Index of the wave to release next.
    int CurrentWave() const { return _currentWave; }
    // What the units of the next release get times their wave's health and damage.
    float Growth() const;

    // The route has been handed over: an unhit base starts counting to its wake.
    void StartWakeTimer();

    // Template fields.
    float _startSpawnDelay = 2;
    // At least one wave; the last one must wait a positive time before it repeats.
    std::vector<EnemyWave> _enemyWaves;
    eng::Ref<eng::GameObject> _enemySpawnPoint;
    eng::Ref<PlayerHealth> _playerBase;
    eng::Ref<EnemyHealth> _enemyHealth;
    // Each repeat of the last wave released _growAfter seconds or more after the first wave
    // multiplies its units' health and damage by _repeatGrowth, up to _maxGrowth times the wave's
    // own values; a level played to its end well before then never meets it.
    float _growAfter = 0;
    float _repeatGrowth = 1;
    float _maxGrowth = 1;
    // Seconds of game time after the route is handed over at which a base never hit starts its
    // waves anyway; 0 or less waits for the first hit alone.
    float _wakeAfter = 0;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnActivate() override;

private:
    void StartSpawnEnemies(float fraction);
    // The waves begin: the start delay runs, then the first wave.
    void Start();
    // Calls `callback` once `duration` seconds of frame time have added up (at once for 0 or
    // less, unless at least one frame must pass). One timer at a time: a new one stops the last.
    void SpawnTimer(float duration, std::function<void()> callback, bool atLeastOneFrame = false);
    // `slot` is the handle the routine is kept in; it is cleared before the callback runs.
    eng::Routine Timer(float duration, std::function<void()> callback, eng::RoutineHandle& slot);
    void SpawnWave();
    void SpawnEnemy(const EnemyWaveParam& entry);
    void Die();

    int _currentWave = 0;
    bool _isDie = false;
    bool _started = false;
    eng::RoutineHandle _spawnRoutine;
    eng::RoutineHandle _wakeRoutine;
    // Releases of the last wave that grew, and when the first wave was released (game time).
    int _repeats = 0;
    double _firstWaveTime = -1;
    int _wavesReleased = 0;
    int _unitsReleased = 0;
};
