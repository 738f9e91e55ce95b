/*
 * Gives an enemy unit or a player object its health bar in two parts: a WorldBar on a child
 * object, and on the owner a component that drives it. The child is built first, because the
 * component is handed pointers to it and to the health it shows.
 */
#include "content/Templates/HealthBars.h"

#include "content/Readers/WeaponValues.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/WorldBar.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/EnemyHelathBar.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Gameplay/Health/PlayerHealthBar.h"

namespace content {

namespace {
using namespace eng;

// The bar's own object, hidden until the first hit; its plane is the object's right and up.
WorldBar* BarVisual(GameObject& owner, Vec3 at, Vec2 size, Color fill) {
    GameObject* visual = GameObject::Create("HealthBar", &owner);
    visual->transform().SetLocalPosition(at);
    auto* bar = visual->AddComponent<WorldBar>([&](WorldBar& b) {
        // With this off the bar keeps the rotation its object has, which the player's bar depends
        // on.
        b.SetFacesCamera(false);
        b.SetOffset({0, 0, 0});
        b.SetSize(size);
        b.SetFillColor(fill);
        b.SetBackColor({0.08f, 0.08f, 0.1f, 0.85f});
    });
    // Only the child is switched off. The component that has to show it again sits on the owner
    // and is not switched off with it.
    visual->SetActive(false);
    return bar;
}

// The two bar classes need no common base for this, only members with the same names.
template <class Bar>
void SetTimings(Bar& b, WorldBar& bar) {
    const HealthBarValues& v = Weapons().healthBars;
    b._visual = bar.gameObject();
    b._barFill = &bar;
    // The same WorldBar is both the fill and the part that fades.
    b._canvasGroup = &bar;
    b._lerpDuration = v.lerpDuration;
    b._waitBeforeOffDuration = v.waitBeforeOffDuration;
    b._lerpAlphaDuration = v.lerpAlphaDuration;
}
} // namespace

EnemyHelathBar* AddEnemyHelathBar(GameObject& unit, EnemyHealth& health, Vec3 at, Vec2 size) {
    WorldBar* bar = BarVisual(unit, at, size, {0.92f, 0.18f, 0.14f});
    return unit.AddComponent<EnemyHelathBar>([&](EnemyHelathBar& b) {
        SetTimings(b, *bar);
        b._enemyHealth = &health;
    });
}

PlayerHealthBar* AddPlayerHealthBar(GameObject& owner, PlayerHealth& health, Vec3 at, Vec2 size, Vec3 away) {
    WorldBar* bar = BarVisual(owner, at, size, {0.25f, 0.55f, 1});
    // `away` is brought to length 1 here, so any length will do except zero, which has no
    // direction.
    bar->transform().SetRotation(Quat::LookRotation(away.Normalized()));
    return owner.AddComponent<PlayerHealthBar>([&](PlayerHealthBar& b) {
        SetTimings(b, *bar);
        b._playerHealth = &health;
    });
}

} // namespace content
