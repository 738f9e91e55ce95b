#include "game/Gameplay/Guns/FlameTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/Health/EnemyHealth.h"

void FlameTrigger::OnActivate() {
    for (size_t i = _enemies.size(); i-- > 0;)
        if (!_enemies[i]) Forget(i);
}

void FlameTrigger::Forget(size_t i) {
    _enemies.erase(_enemies.begin() + static_cast<std::ptrdiff_t>(i));
    _touching.erase(_touching.begin() + static_cast<std::ptrdiff_t>(i));
}

size_t FlameTrigger::IndexOf(const EnemyHealth& enemy) const {
    auto it = std::find(_enemies.begin(), _enemies.end(), &enemy);
    return static_cast<size_t>(it - _enemies.begin());
}

// Held once: an enemy whose body and attack collider both touch the flame burns once per burst.
void FlameTrigger::OnTriggerBegin(eng::Collider& other) {
    EnemyHealth* enemy = other.GetComponent<EnemyHealth>();
    if (!enemy) return;
    const size_t i = IndexOf(*enemy);
    if (i < _enemies.size()) {
        ++_touching[i];
        return;
    }
    _enemies.push_back(enemy);
    _touching.push_back(1);
}

void FlameTrigger::OnTriggerEnd(eng::Collider& other) {
    EnemyHealth* enemy = other.GetComponent<EnemyHealth>();
    if (!enemy) return;
    const size_t i = IndexOf(*enemy);
    if (i < _enemies.size() && --_touching[i] <= 0) Forget(i);
}

void FlameTrigger::SetDamageToEnemies(float dmg) {
    // A death inside the burst can end contacts and change the list: burn the ones inside now.
    const std::vector<eng::Ref<EnemyHealth>> inside = _enemies;
    for (const eng::Ref<EnemyHealth>& enemy : inside) {
        if (!enemy) continue;
        enemy->ShowImpactEffect(enemy->transform().position());
        enemy->GetDamage(dmg);
    }
}
