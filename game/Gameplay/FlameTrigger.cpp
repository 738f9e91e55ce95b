#include "game/Gameplay/FlameTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Gameplay/EnemyHealth.h"

void FlameTrigger::OnActivate() {
    std::erase_if(_enemies, [](const eng::Ref<EnemyHealth>& e) { return !e; });
}

// Held once: a volume hidden and shown again meets the same enemy anew, and it must still burn
// once per burst.
void FlameTrigger::OnTriggerBegin(eng::Collider& other) {
    EnemyHealth* enemy = other.GetComponent<EnemyHealth>();
    if (enemy && std::find(_enemies.begin(), _enemies.end(), enemy) == _enemies.end()) _enemies.push_back(enemy);
}

void FlameTrigger::OnTriggerEnd(eng::Collider& other) {
    EnemyHealth* enemy = other.GetComponent<EnemyHealth>();
    if (!enemy) return;
    auto it = std::find(_enemies.begin(), _enemies.end(), enemy);
    if (it != _enemies.end()) _enemies.erase(it);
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
