#include "game/Gameplay/Enemies/EnemyBumpAttack.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/PlayerHealth.h"

void EnemyBumpAttack::OnCollisionBegin(const eng::Collision& collision) {
    // A fallen unit lies a moment before it is removed; a car driving into it is not hurt.
    if (const EnemyHealth* own = GetComponent<EnemyHealth>(); own && own->IsDie()) return;
    PlayerHealth* health = collision.gameObject ? collision.gameObject->GetComponent<PlayerHealth>() : nullptr;
    if (!health || health->PLayerType() == PLayerType::Base) return;
    health->GetDamage(_dmg);
    health->ShowImpactEffect(collision.contacts.empty() ? health->transform().position()
                                                        : collision.contacts.front().point);
}
