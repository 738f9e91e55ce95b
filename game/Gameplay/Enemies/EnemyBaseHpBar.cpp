/*
 * Keeps a fill image in step with one base's health. Setup and activation both subscribe through
 * Listen, whose flag stops a second subscription; hiding the bar drops it.
 */
#include "game/Gameplay/Enemies/EnemyBaseHpBar.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/Gameplay/Health/EnemyHealth.h"

void EnemyBaseHpBar::SetupEnemyBase(EnemyHealth* enemyHealth) {
    if (!enemyHealth) {
        eng::Log::Error("EnemyBaseHpBar: no base to show");
        return;
    }
    // Must come before the pointer changes: Listen removes the handler from whichever base
    // _enemyHealth holds.
    Listen(false);
    _enemyHealth = enemyHealth;
    Listen(true);
}

void EnemyBaseHpBar::UpdateVisual(float value) {
    if (eng::Image* fill = _fill.Get()) fill->SetFillAmount(value);
}

EnemyHealth* EnemyBaseHpBar::Base() const {
    return _enemyHealth.Get();
}

void EnemyBaseHpBar::OnActivate() {
    const EnemyHealth* health = _enemyHealth.Get();
    // A bar already listening has followed every hit, so it has nothing to catch up on.
    if (!health || _listening) return;
    Listen(true);
    UpdateVisual(health->CurrentHealth() / health->StartHealth());
}

void EnemyBaseHpBar::OnDeactivate() {
    Listen(false);
}

void EnemyBaseHpBar::Listen(bool on) {
    EnemyHealth* health = _enemyHealth.Get();
    if (!health || on == _listening) return;
    _listening = on;
    if (on)
        health->OnDamagePercent.Add(this, &EnemyBaseHpBar::UpdateVisual);
    else
        health->OnDamagePercent.Remove(this, &EnemyBaseHpBar::UpdateVisual);
}
