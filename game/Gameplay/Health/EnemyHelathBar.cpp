#include "game/Gameplay/Health/EnemyHelathBar.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/Health/EnemyHealth.h"

eng::Component* EnemyHelathBar::WatchedHealth() const {
    return _enemyHealth.Get();
}

// After the units have walked, so the bar turns from where they stand.
void EnemyHelathBar::OnLateUpdate() {
    eng::GameObject* visual = _visual.Get();
    const eng::Camera* camera = eng::Camera::main();
    if (!visual || !camera) return;
    const eng::Vec3 away = visual->transform().position() - camera->transform().position();
    if (away.Length() <= 0.00001f) return;
    visual->transform().SetForward(away.Normalized());
}
