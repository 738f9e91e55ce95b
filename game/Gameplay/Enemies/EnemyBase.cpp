/*
 * Turns the first damage to an enemy building, or a wake timer that runs out before it, into a
 * chain of wave releases. Start runs once and hands over to SpawnTimer, whose callback calls
 * SpawnWave; that sets the next timer, so the chain carries itself on until _isDie cuts it. The
 * wake and the waves share the Timer routine but keep separate handles, so stopping one leaves the
 * other alone.
 */
#include "game/Gameplay/Enemies/EnemyBase.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/Enemies/Enemy.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/PlayerHealth.h"

void EnemyBase::OnActivate() {
    EnemyHealth* health = _enemyHealth.Get();
    if (!health) {
        eng::Log::Error("EnemyBase: " + gameObject()->name() + " has no health; it never releases a wave");
        return;
    }
    // A base that has started does not listen for damage again when it is switched off and on, but
    // it must still hear of its death.
    if (!_started) ListenWhileActive(health->OnDamagePercent, &EnemyBase::StartSpawnEnemies);
    ListenWhileActive(health->OnDie, &EnemyBase::Die);
}

void EnemyBase::StartSpawnEnemies(float fraction) {
    // Reports of a full health (the health's first frame) do not count: the first hit does.
    if (!(fraction < 1)) return;
    Start();
}

void EnemyBase::StartWakeTimer() {
    // Calling this again while the timer runs neither restarts nor doubles it.
    if (_started || _isDie || _wakeAfter <= 0 || _wakeRoutine) return;
    _wakeRoutine = StartRoutine(Timer(
        _wakeAfter,
        [this] {
            if (_started || _isDie) return;
            eng::Log::Info("EnemyBase: " + gameObject()->name() + " was not hit within " +
                           std::to_string(static_cast<int>(_wakeAfter)) + " s of the battle; its waves begin");
            Start();
        },
        _wakeRoutine));
}

void EnemyBase::Start() {
    if (_started) return;
    _started = true;
    // When the wake timer itself led here, Timer has already cleared the handle, so this does not
    // stop the routine that is still running. After a hit, it cancels the pending wake.
    if (_wakeRoutine) StopRoutine(_wakeRoutine);
    _wakeRoutine = {};
    if (EnemyHealth* health = _enemyHealth.Get()) health->OnDamagePercent.Remove(this, &EnemyBase::StartSpawnEnemies);
    SpawnTimer(_startSpawnDelay, [this] { SpawnWave(); });
}

void EnemyBase::SpawnTimer(float duration, std::function<void()> callback, bool atLeastOneFrame) {
    if (_isDie) return;
    if (_spawnRoutine) StopRoutine(_spawnRoutine);
    _spawnRoutine = {};
    // An immediate callback runs inside this call. Waves with no delay are therefore released one
    // within another in the same frame, up to the last one, which asks for at least a frame.
    if (duration <= 0 && !atLeastOneFrame) {
        callback();
        return;
    }
    _spawnRoutine = StartRoutine(Timer(duration, std::move(callback), _spawnRoutine));
}

eng::Routine EnemyBase::Timer(float duration, std::function<void()> callback, eng::RoutineHandle& slot) {
    // Frame time added up frame by frame, the frame the timer starts in included, so the
    // delays stand still while the game is paused.
    double elapsed = 0;
    // The body runs before the test, so even a duration of 0 waits one frame. With frames of 0.25
    // s, a duration of 1 passes after four waits.
    do {
        elapsed += eng::Time::deltaTime();
        co_await eng::NextFrame{};
    } while (elapsed < duration);
    // The callback may start a new timer in the same slot. Clearing it afterwards would lose the
    // new handle, and not clearing it would make SpawnTimer stop this routine while it is still
    // running.
    slot = {};
    callback();
}

void EnemyBase::SpawnWave() {
    if (_isDie) return;
    if (_enemyWaves.empty()) {
        eng::Log::Error("EnemyBase: " + gameObject()->name() + " has no waves to release");
        return;
    }
    const int last = static_cast<int>(_enemyWaves.size()) - 1;
    // Negative means no wave has been released yet; the time is set once, and the wait for growth
    // is measured from it.
    if (_firstWaveTime < 0) _firstWaveTime = eng::Time::time();
    // With three waves, the index passes 0, 1 and 2, and the callback then raises it to 3. That is
    // past the end, so it goes back to 2 and the release counts as a repeat, which adds growth
    // only once _growAfter has passed. The first release of the last wave is thus not a repeat.
    if (_currentWave > last) {
        _currentWave = last;
        if (eng::Time::time() - _firstWaveTime >= _growAfter) ++_repeats;
    }
    const EnemyWave wave = _enemyWaves[_currentWave];
    const float growth = Growth();
    // Each entry is a copy, so growth multiplies the wave's own values every time and does not
    // pile up in the stored list.
    for (EnemyWaveParam entry : wave.Params) {
        entry.Health *= growth;
        entry.Damage *= growth;
        entry.DamageCar *= growth;
        for (int i = 0; i < entry.Count; ++i) SpawnEnemy(entry);
    }
    ++_wavesReleased;
    // The last wave repeats: even with no delay it waits a frame, so it cannot release without end.
    SpawnTimer(
        wave.DelayAfterSpawn,
        [this] {
            ++_currentWave;
            SpawnWave();
        },
        _currentWave == last);
}

void EnemyBase::SpawnEnemy(const EnemyWaveParam& entry) {
    if (_isDie) return;
    const eng::GameObject* point = _enemySpawnPoint.Get();
    if (!entry.EnemyTemplate || !point) {
        eng::Log::Error("EnemyBase: " + gameObject()->name() +
                        (point ? " has a wave entry without a unit" : " has no spawn point"));
        return;
    }
    eng::GameObject* copy =
        entry.EnemyTemplate->Instantiate(point->transform().position(), point->transform().rotation());
    // Counted before the check for an Enemy, so a copy without one is included in the total and
    // stays in the scene.
    ++_unitsReleased;
    Enemy* unit = copy->GetComponent<Enemy>();
    if (!unit) {
        eng::Log::Error("EnemyBase: the unit " + entry.EnemyTemplate->name() + " has no Enemy on it");
        return;
    }
    unit->SetTarget(_playerBase.Get());
    unit->SetParams(entry);
}

float EnemyBase::Growth() const {
    // Worked out in doubles and held at the top: a long stalemate can never overflow it.
    const double top = std::max(1.0f, _maxGrowth);
    // With a repeat growth of 1.5 and a top of 4, the repeats give 1, 1.5, 2.25, 3.375 and then 4
    // instead of 5.0625. Settings below 1 count as 1, so units are not weakened.
    const double g = std::pow(std::max(1.0f, _repeatGrowth), _repeats);
    return static_cast<float>(std::min(g, top));
}

// A first hit that also kills releases nothing when there is a start delay, whichever report comes
// first: SpawnTimer refuses a dead base, and a timer already running ends at the check in
// SpawnWave.
void EnemyBase::Die() {
    // A timer already running still fires, but releases nothing.
    _isDie = true;
}

void EnemyBase::DumpState(nlohmann::json& self) const {
    self = {{"currentWave", _currentWave},
            {"wavesReleased", _wavesReleased},
            {"unitsReleased", _unitsReleased},
            {"growth", Growth()},
            {"isDie", _isDie}};
}
