/*
 * Deals ram damage when a collision with an enemy begins, and shows the bumper once the battle
 * calls for it. OnActivate both listens for the bumper event and checks whether the bumper is
 * already due, so a later car does not miss it. Each hit reads the damage factor afresh.
 */
#include "game/Gameplay/Cars/CarBumperDamage.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"

void CarBumperDamage::OnActivate() {
    DamageUpgradeManager* modifiers = DamageUpgradeManager::Instance();
    if (!modifiers) {
        eng::Log::Error("CarBumperDamage: no battle modifiers; the bumper stays as it is");
        return;
    }
    ListenWhileActive(modifiers->OnBamperActivate, &CarBumperDamage::ActivateBumper);
    if (modifiers->IsNeedBumper()) ActivateBumper();
}

void CarBumperDamage::ActivateBumper() {
    if (eng::GameObject* bumper = _bumper.Get())
        bumper->SetActive(true);
    else
        eng::Log::Error("CarBumperDamage: no bumper to show");
}

void CarBumperDamage::OnCollisionBegin(const eng::Collision& collision) {
    EnemyHealth* enemy = collision.gameObject ? collision.gameObject->GetComponent<EnemyHealth>() : nullptr;
    if (!enemy) return;
    const DamageUpgradeManager* modifiers = DamageUpgradeManager::Instance();
    // Without modifiers the factor is 1; at 15 damage, a factor of 2 deals 30.
    enemy->GetDamage(_dmg * (modifiers ? modifiers->DamageMultiplierBumper() : 1));
    // Contacts may be empty, and front() needs at least one.
    if (!collision.contacts.empty()) enemy->ShowImpactEffect(collision.contacts.front().point);
}
