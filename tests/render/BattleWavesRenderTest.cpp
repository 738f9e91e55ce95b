#include "tests/render/BattleRender.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "game/Gameplay/Enemies/Enemy.h"
#include "game/Gameplay/Enemies/EnemyBase.h"
#include "game/Gameplay/Health/EnemyHealth.h"

using namespace eng;

// The first level drawn after its enemy base was hit hard: the base burns, its loot bar is part
// full, and its units walk at the player's base, drawn red on the sand.
TEST_F(BattleRender, TheFirstLevelsWavesAreDrawnWalkingAtTheBase) {
    EnterFirstLevel();
    if (HasFatalFailure()) return;
    auto bases = engine().FindAll<EnemyBase>();
    ASSERT_EQ(bases.size(), 1u);
    EnemyHealth* health = bases[0]->GetComponent<EnemyHealth>();
    health->GetDamage(health->StartHealth() * 0.55f);
    Frames(60 * 19);
    ASSERT_GE(engine().FindAll<Enemy>().size(), 3u);

    WorldSnapshot shot = Draw("CONVOY_WAVES_SHOT");
    // Each unit's body is red where the camera shows it.
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    int red = 0;
    for (const Enemy* unit : engine().FindAll<Enemy>()) {
        Vec3 at = cam->WorldToScreenPoint(unit->transform().position() + Vec3{0, 0.8f, 0});
        Color c = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
        red += c.r > c.g + 0.25f && c.r > c.b + 0.25f;
    }
    EXPECT_GE(red, 3);
}
