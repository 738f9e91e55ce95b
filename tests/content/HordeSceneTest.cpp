/*
 * Lets the Horde1000 scene run for 1200 frames with no input and then judges it in two ways: by
 * the counters its components write into a dump, and by where the agents stand against the
 * obstacles. Both readings come after the last frame, so they describe the same moment.
 */
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavObstacle.h"
#include "tests/support/EngineFixture.h"

namespace {
class HordeScene : public EngineFixture {
protected:
    HordeScene() { content::RegisterAll(engine()); }
    nlohmann::json Horde() {
        nlohmann::json root;
        if (eng::GameObject* g = engine().Find("Horde"))
            for (const auto& c : g->components()) c->DumpSections(root);
        return root["horde"];
    }
};

TEST_F(HordeScene, WalkersStreamOnTheFieldAroundWallsAndTheGunsShootThem) {
    engine().scenes().LoadNow("Horde1000");
    Frames(60 * 20);
    const nlohmann::json horde = Horde();
    EXPECT_EQ(horde["walkers"], 1000);
    EXPECT_EQ(horde["onField"], 1000) << "every walker follows the one field";
    EXPECT_EQ(horde["fields"], 1);
    EXPECT_GT(horde["shot"].get<int>(), 100) << "the guns meet the horde";

    // No walker stands inside a wall or the base, nor off the ground.
    int checked = 0;
    for (eng::NavObstacle* o : engine().FindAll<eng::NavObstacle>()) {
        const eng::Vec3 half = o->size() * 0.5f, at = o->transform().position();
        for (eng::NavMeshAgent* a : engine().FindAll<eng::NavMeshAgent>()) {
            const eng::Vec3 p = a->transform().position();
            // Both axes must overlap for a walker to be inside. An obstacle 4 wide at x 10 covers
            // 8 to 12, and a walker exactly on 12 still counts as outside.
            ASSERT_FALSE(std::fabs(p.x - at.x) < half.x && std::fabs(p.z - at.z) < half.z)
                << "a walker at " << p.x << ", " << p.z << " inside " << o->gameObject()->name();
            ASSERT_NEAR(p.y, 0, 0.05f);
            ++checked;
        }
    }
    // Four obstacles times 1000 walkers; without this count the loops would pass on an empty
    // scene.
    EXPECT_EQ(checked, 4 * 1000);
}
} // namespace
