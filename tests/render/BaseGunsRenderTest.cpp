#include "tests/render/BattleRender.h"

#include <algorithm>

#include "engine/anim/ParticleEffect.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/scene3d/WorldBar.h"
#include "game/Gameplay/Enemies/EnemyBase.h"
#include "game/Gameplay/Guns/Bullet.h"
#include "game/Gameplay/Guns/FlameTrow.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Health/EnemyHelathBar.h"

using namespace eng;

// The first level with a minigun, a flame thrower and a turret deployed on the base, drawn once
// the wave it released has walked into their ranges: tracers in the air, the flame lit, the hurt
// walkers' bars shown.
TEST_F(BattleRender, TheBasesGunsAreDrawnFiringAtAWave) {
    EnterFirstLevel();
    if (HasFatalFailure()) return;
    for (int gun : {0, 1, 3}) PlayerBaseManager::Instance()->SpawnNeWeapon(gun);
    auto bases = engine().FindAll<EnemyBase>();
    ASSERT_EQ(bases.size(), 1u);
    EnemyHealth* health = bases[0]->GetComponent<EnemyHealth>();
    health->GetDamage(health->StartHealth() * 0.55f);

    // Until the walkers are in range: the flame burns, a shot is in the air, a bar shows.
    auto barsShown = [&] {
        int shown = 0;
        for (const EnemyHelathBar* bar : engine().FindAll<EnemyHelathBar>())
            shown += bar->_visual && bar->_visual->activeSelf() && bar->_canvasGroup->alpha() > 0.5f;
        return shown;
    };
    const FlameTrow* flamer = engine().FindFirst<FlameTrow>();
    ASSERT_NE(flamer, nullptr);
    // The first level's walkers fall to one gun in a moment: made tougher, they live to walk
    // into the flame's short range under fire from the other two.
    std::vector<Ref<EnemyHealth>> toughened;
    auto toughen = [&] {
        for (EnemyHealth* unit : engine().FindAll<EnemyHealth>()) {
            if (unit->EnemyType() != EnemyType::Zombie ||
                std::find(toughened.begin(), toughened.end(), unit) != toughened.end())
                continue;
            unit->SetStartHealth(2000);
            toughened.push_back(unit);
        }
    };
    int frames = 0;
    while (frames < 60 * 60 && !(flamer->IsBurning() && !engine().FindAll<Bullet>().empty() && barsShown() > 0)) {
        toughen();
        Frames(1);
        ++frames;
    }
    ASSERT_LT(frames, 60 * 60) << "the wave never came into the guns' ranges";
    // A few frames for the stream to fill the flame.
    Frames(12);
    ASSERT_TRUE(flamer->IsBurning());

    WorldSnapshot shot = Draw("CONVOY_GUNS_SHOT");
    // The flame reads as fire where its particles are.
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    int warm = 0, drawn = 0;
    for (const auto& p : flamer->_flameParticle->particles()) {
        Vec3 at = cam->WorldToScreenPoint(p.position);
        if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x >= 540 || at.y >= 960) continue;
        Color c = shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
        ++drawn;
        warm += c.r > c.b + 0.2f;
    }
    EXPECT_GT(drawn, 0);
    EXPECT_GT(warm, drawn / 2);
}
