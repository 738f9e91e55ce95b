#include <gtest/gtest.h>

#include "content/CarTemplates.h"
#include "content/Content.h"
#include "content/EnemyDesign.h"
#include "content/Worlds.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/scene3d/PrimitiveRenderer.h"
#include "game/Gameplay/ResourceSpawner.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/WorldConfig.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"

namespace {
class Battlefields : public EngineFixture {};

int CountNamed(const eng::GameObject& root, const std::string& name) {
    int n = root.name() == name;
    for (eng::Transform* c : root.transform().children()) n += CountNamed(c->gameObject(), name);
    return n;
}

TEST_F(Battlefields, EveryLevelHasGroundCameraAndItsEnemyBases) {
    const content::EnemyDesign& design = content::EnemyDesign::Loaded();
    for (size_t w = 0; w < content::Worlds().size(); ++w) {
        const WorldConfig* world = content::Worlds()[w];
        for (size_t l = 0; l < world->levelsLists.size(); ++l) {
            SCOPED_TRACE(world->worldName + " level " + std::to_string(l + 1));
            eng::GameObject* level = world->levelsLists[l]->levelTemplate->Instantiate(nullptr);
            ASSERT_NE(eng::Camera::main(), nullptr) << "the battlefield brings its camera";
            eng::Transform* ground = level->transform().Find("Ground");
            ASSERT_NE(ground, nullptr);
            EXPECT_EQ(ground->gameObject().layer(), eng::Layers::NameToLayer("Ground"));
            const int bases = CountNamed(*level, "EnemyBaseBuilding");
            EXPECT_EQ(bases, static_cast<int>(design.worlds[w][l].bases.size()));

            eng::Destroy(level);
            Frames(1);
        }
    }
}

TEST_F(Battlefields, CarsAreDrawnInThePlayersColour) {
    for (const eng::Template* car : content::CarTemplates::All()) {
        eng::GameObject* copy = car->Instantiate({0, 0, 0}, eng::Quat::Identity());
        auto parts = copy->GetComponentsInChildren<eng::PrimitiveRenderer>();
        ASSERT_FALSE(parts.empty()) << car->name();
        eng::Color body = parts.front()->color();
        EXPECT_GT(body.b, body.r) << car->name() << " is blue, the player's side";
        eng::Destroy(copy);
    }
}
} // namespace

namespace {
class BattleScene : public EngineFixture {
protected:
    BattleScene() {
        content::RegisterAll(engine());
        finished_tutorial::Mark();
    }
};

TEST_F(BattleScene, FoodFliesFromWhereTheCameraShowsTheDrop) {
    engine().scenes().LoadNow("Menu");
    Frames(1);
    battleplay::StartLevelWithLoop(engine());
    // Once the camera has blended over to the gameplay view.
    Frames(60);
    ASSERT_NE(eng::Camera::main(), nullptr);
    ASSERT_TRUE(ResourceSpawner::Instance());
    const eng::Vec3 drop{6, 0, 20};
    eng::Vec3 expected = eng::Camera::main()->WorldToScreenPoint(drop);
    eng::Transform* dragRoot = engine().Find("DragRoot") ? &engine().Find("DragRoot")->transform() : nullptr;
    ASSERT_NE(dragRoot, nullptr);
    ResourceSpawner::Instance()->SpawnFood(drop);
    ASSERT_GT(dragRoot->childCount(), 0);
    eng::Vec3 start = dragRoot->GetChild(dragRoot->childCount() - 1)->position();
    EXPECT_NEAR(start.x, expected.x, 1.0f);
    EXPECT_NEAR(start.y, expected.y, 1.0f);
    EXPECT_GT(start.y, 960 * 0.45f) << "the drop is on the battlefield, above the board";
}
} // namespace
