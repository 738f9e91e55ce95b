/*
 * Checks the flow field that leads agents to a goal, and the crowd that walks on the same navmesh.
 * Obstacles go into the tiles first; Settle then carries the change on to the grid and from there
 * to the field. The main check compares a field repaired in this way with one built from nothing
 * on the same grid. The crowd test uses the navmesh alone and watches agents push each other
 * apart.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/nav/FlowCrowd.h"
#include "engine/nav/FlowField.h"
#include "engine/nav/FlowGrid.h"
#include "engine/nav/NavTiles.h"

using namespace eng;

namespace {
// A 60 x 60 field of ground with a navmesh, cut into half-metre cells, a field to one corner.
struct Ground {
    NavTiles tiles;
    FlowGrid grid;
    FlowField field;
    Ground() {
        const std::vector<float> v{-30, 0, -30, -30, 0, 30, 30, 0, 30, 30, 0, -30};
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(tiles.Build(v, {0, 1, 2, 0, 2, 3}, NavMeshSettings{}));
        EXPECT_TRUE(grid.Build(*tiles.navMesh(), 0.5f));
        EXPECT_TRUE(field.Build(grid, {25, 0, 25}));
    }
    // Puts the obstacle changes into the navmesh, the grid and the field.
    void Settle() {
        // The order matters: the grid is refreshed from the navmesh, so the tiles must be flushed
        // first, and the field is repaired from what the refresh returns.
        tiles.Flush();
        // The area is widened by 1 on each side, two cells of 0.5, so cells along its border are
        // read again too.
        for (const NavTiles::Area& a : tiles.TakeSettled())
            field.Repair(grid,
                         grid.Refresh(*tiles.navMesh(), grid.CellsOf(a.minX - 1, a.minZ - 1, a.maxX + 1, a.maxZ + 1)));
    }
    // Every cell's distance against a field made afresh on the same grid.
    void ExpectSameAsNew() const {
        FlowField fresh;
        ASSERT_TRUE(fresh.Build(grid, {25, 0, 25}));
        int open = 0;
        for (int c = 0; c < grid.width() * grid.height(); ++c) {
            ASSERT_EQ(field.Reaches(c), fresh.Reaches(c)) << "cell " << c;
            if (!fresh.Reaches(c)) continue;
            ++open;
            ASSERT_NEAR(field.Distance(c), fresh.Distance(c), 1e-3f) << "cell " << c;
        }
        // The ground has about 120 x 120 = 14400 cells. Without this floor a field that reached
        // almost nothing would pass the comparison.
        EXPECT_GT(open, 10000);
    }
};
} // namespace

TEST(FlowField, DistancesFollowTheGroundAroundWalls) {
    Ground g;
    const int far = g.grid.CellAt(-25, -25);
    ASSERT_TRUE(g.field.Reaches(far));
    // From (-25, -25) to (25, 25) it is about 70.7, so two percent allows about 1.4 for a way
    // found over cells.
    const float straight = std::hypot(50.0f, 50.0f);
    EXPECT_NEAR(g.field.Distance(far), straight, straight * 0.02f) << "open ground: close to a straight line";
    // The result is a flat vector whose y is the world's z; 0.707 in both is the unit diagonal
    // towards the goal.
    Vec2 dir = g.field.Direction(g.grid, -25, -25);
    EXPECT_NEAR(dir.x, 0.707f, 0.05f);
    EXPECT_NEAR(dir.y, 0.707f, 0.05f);

    // A wall across the way: the walk goes round its end.
    g.tiles.AddBox({0, 1, 5}, {1, 1, 12}, 0);
    g.Settle();
    EXPECT_FALSE(g.grid.walkable(g.grid.CellAt(0, 5))) << "under the wall";
    // The box sizes are half extents, so the wall runs from z = -7 to 17. The straight way from
    // (-3, 5) would be about 34.4, and going round the end at z = 17 must add more than 4.
    EXPECT_GT(g.field.Distance(g.grid.CellAt(-3, 5)), std::hypot(28.0f, 20.0f) + 4) << "round the wall's end";
    g.ExpectSameAsNew();
}

TEST(FlowField, LongWallsAreCutAlongTheirWholeLength) {
    Ground g;
    // A yaw of 90 lays the long side along z, while -180 must cover the same ground as 0.
    for (float yaw : {0.0f, 90.0f, -180.0f}) {
        SCOPED_TRACE(yaw);
        const bool across = yaw == 90.0f;
        const NavTiles::ObstacleId wall = g.tiles.AddBox({0, 1, 0}, {25, 1, 1}, yaw);
        g.Settle();
        for (float along = -24; along <= 24; along += 2) {
            const float x = across ? 0 : along, z = across ? along : 0;
            EXPECT_FALSE(g.grid.walkable(g.grid.CellAt(x, z))) << "at " << x << ", " << z;
        }
        // Removed before the next yaw, or cells blocked by the old wall could hide a miss of the
        // new one.
        g.tiles.Remove(wall);
        g.Settle();
    }
}

TEST(FlowField, MendingAfterAWallIsLocalAndExact) {
    Ground g;
    // The work of the full build, taken before Settle replaces it with that of the repair.
    const int whole = g.field.lastWork();
    const NavTiles::ObstacleId wall = g.tiles.AddBox({-20, 1, -20}, {1.5f, 1, 1.5f}, 30);
    g.Settle();
    EXPECT_LT(g.field.lastWork(), whole / 3) << "only the cells whose way went through the wall";
    g.ExpectSameAsNew();

    g.tiles.Remove(wall);
    g.Settle();
    EXPECT_TRUE(g.grid.walkable(g.grid.CellAt(-20, -20)));
    g.ExpectSameAsNew();
}

TEST(FlowField, GoalInsideAnObstacleLeadsToItsEdge) {
    Ground g;
    g.tiles.AddBox({25, 1, 25}, {2, 1, 2}, 0);
    g.Settle();
    EXPECT_TRUE(g.field.Reaches(g.grid.CellAt(-25, -25)));
    const Vec3 goal = g.field.goal();
    EXPECT_TRUE(g.grid.walkable(g.field.goalCell()));
    // The obstacle reaches 2 from the goal on each side, so the moved goal lies a little beyond
    // that.
    EXPECT_LT(std::hypot(goal.x - 25, goal.z - 25), 4.0f) << "the nearest walkable ground to the goal";
    EXPECT_FALSE(FlowField().Build(g.grid, {500, 0, 500})) << "nowhere near the ground";
}

// A crowd packed on one spot pushes itself apart while agents leave and come every step: the
// cells an agent is kept in follow it through removals, which hand its index to another.
TEST(FlowCrowd, PackedCrowdPartsWhileAgentsLeaveAndCome) {
    Ground g;
    FlowCrowd crowd;
    crowd.SetGround(*g.tiles.navMesh(), 0.5f);
    auto add = [&](float x, float z) {
        FlowCrowd::Agent a;
        a.position = {x, 0, z};
        // Without speed the agents do not walk, so pushing apart is what moves them.
        a.speed = 0;
        crowd.Add(a);
    };
    // Three columns of twenty, one centimetre apart: the whole crowd starts within 0.02 x 0.19.
    for (int i = 0; i < 60; ++i) add(-10 + (i % 3) * 0.01f, -10 + (i / 3) * 0.01f);
    for (int step = 0; step < 240; ++step) {
        // Sixty swaps in the first 120 steps, each keeping the count at 60. The index runs through
        // 0, 2, up to 58 twice, and the last 120 steps leave two seconds to settle.
        if (step < 120 && step % 2 == 0) {
            crowd.Remove(step % crowd.count());
            add(-10, -10);
        }
        crowd.Step(1 / 60.0f);
    }
    ASSERT_EQ(crowd.count(), 60);
    float closest = 1e9f;
    for (int i = 0; i < crowd.count(); ++i)
        for (int j = i + 1; j < crowd.count(); ++j) {
            const Vec3 a = crowd.agent(i).position, b = crowd.agent(j).position;
            closest = std::min(closest, std::hypot(a.x - b.x, a.z - b.z));
        }
    // Two radii of 0.5 make 1.0, so an overlap of up to 0.2 is let pass.
    EXPECT_GT(closest, 0.8f) << "two agents of radius 0.5 still stand in each other";
}
