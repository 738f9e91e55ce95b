/*
 * Checks the battlefields as built objects and on the screen. The first tests instantiate level
 * and car templates directly and look at their parts, without loading a scene. The later ones
 * register the content and load scenes, to compare where a food drop starts its flight with the
 * camera's projection, and to measure how clearly the start ring stands out from the ground of
 * each world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/Content.h"
#include "content/Readers/EnemyDesign.h"
#include "content/Templates/CarTemplates.h"
#include "content/Templates/LevelTemplates.h"
#include "engine/anim/LineRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Template.h"
#include "engine/scene3d/PrimitiveRenderer.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/WorldConfig.h"
#include "game/UI/GameStartManager.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"

namespace {
class Battlefields : public EngineFixture {};

// Counts the root itself as well as its descendants at every depth, with the name matched exactly.
int CountNamed(const eng::GameObject& root, const std::string& name) {
    int n = root.name() == name;
    for (eng::Transform* c : root.transform().children()) n += CountNamed(c->gameObject(), name);
    return n;
}

TEST_F(Battlefields, EveryLevelHasGroundCameraAndItsEnemyBases) {
    const auto& designs = content::WorldDesigns();
    for (size_t w = 0; w < content::Worlds().size(); ++w) {
        const WorldConfig* world = content::Worlds()[w];
        for (size_t l = 0; l < world->levelsLists.size(); ++l) {
            SCOPED_TRACE(world->worldName + " level " + std::to_string(l + 1));
            eng::GameObject* level = world->levelsLists[l]->levelTemplate->Instantiate(nullptr);
            ASSERT_NE(eng::Camera::main(), nullptr) << "the battlefield brings its camera";
            eng::Transform* ground = level->transform().Find("Ground");
            ASSERT_NE(ground, nullptr);
            EXPECT_EQ(ground->gameObject().layer(), eng::Layers::NameToLayer("Ground"));
            // The designs and the built worlds are matched by index, so both lists must keep the
            // same order of worlds and levels.
            const int bases = CountNamed(*level, "EnemyBaseBuilding");
            EXPECT_EQ(bases, static_cast<int>(designs[w].levels[l].bases.size()));

            // The level is removed and a frame run before the next one is built, so that the
            // camera and ground checked belong to one level at a time.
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
        // The first renderer found stands for the car's body, so the order of parts in a car
        // template matters to this check.
        eng::Color body = parts.front()->color();
        EXPECT_GT(body.b, body.r) << car->name() << " is blue, the player's side";
        eng::Destroy(copy);
    }
}
} // namespace

namespace {
class BattleScene : public EngineFixture {
protected:
    // No scene is loaded here, because one test enters through the menu and the other loads the
    // level scene itself for each world.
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
    // Projected before the spawn, with the camera already settled; during the blend the same world
    // point would land elsewhere on the screen.
    eng::Vec3 expected = eng::Camera::main()->WorldToScreenPoint(drop);
    eng::Transform* dragRoot = engine().Find("DragRoot") ? &engine().Find("DragRoot")->transform() : nullptr;
    ASSERT_NE(dragRoot, nullptr);
    ResourceSpawner::Instance()->SpawnFood(drop);
    ASSERT_GT(dragRoot->childCount(), 0);
    // The new item is taken to be the last child of the drag root. Its position is read before
    // another frame runs, so it is still at the start of its flight.
    eng::Vec3 start = dragRoot->GetChild(dragRoot->childCount() - 1)->position();
    EXPECT_NEAR(start.x, expected.x, 1.0f);
    EXPECT_NEAR(start.y, expected.y, 1.0f);
    // 960 * 0.45 is 432 pixels, and y grows upwards here, so the start must be higher than that.
    EXPECT_GT(start.y, 960 * 0.45f) << "the drop is on the battlefield, above the board";
}
} // namespace

namespace {
// Undoes the sRGB curve for each channel before weighting it. The weights add up to 1, so black
// gives 0 and white gives 1.
double Luminance(eng::Color c) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
// How far apart two colours read, from 1 (the same) to 21 (black on white).
double Contrast(eng::Color a, eng::Color b) {
    // The lighter colour goes on top, so the order of the arguments does not matter. Black on
    // white gives 1.05 / 0.05 = 21, and the added 0.05 keeps black from dividing by zero.
    const double x = Luminance(a), y = Luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The ring at the base is where every route must begin: it has to stand out on the ground of
// every world, the pale snow as much as the sand.
TEST_F(BattleScene, TheStartRingReadsOnTheGroundOfEveryWorld) {
    for (size_t w = 0; w < content::Worlds().size(); ++w) {
        SCOPED_TRACE(content::Worlds()[w]->worldName);
        // The level is chosen through the save, so both indices must be set before
        // SelectSavedLevel, and the selection made before the scene loads.
        SaveManager::SaveData().worldIndex = static_cast<int>(w);
        SaveManager::SaveData().levelIndex = 0;
        ASSERT_TRUE(GameStartManager::SelectSavedLevel(content::Worlds()));
        engine().scenes().LoadNow("GameScene");
        Frames(2);
        eng::GameObject* ring = engine().Find("StartZone");
        eng::GameObject* ground = engine().Find("Ground");
        ASSERT_NE(ring, nullptr);
        ASSERT_NE(ground, nullptr);
        const eng::Color under = ground->GetComponent<eng::PrimitiveRenderer>()->color();
        const eng::Color line = ring->GetComponent<eng::LineRenderer>()->color();
        // The line is blended over the ground by its opacity.
        const eng::Color seen = eng::Color::Lerp(under, line, line.a);
        // For ground of luminance 0.70, a darker ring passes at 0.45 or less, since 0.75 / 0.50 is
        // 1.5.
        EXPECT_GE(Contrast(seen, under), 1.5);
    }
}
} // namespace
