// Every level's battlefield as fields.json lays it out: walkable from each enemy base to the
// player's, a loop past the bases within the route's budget, and bad fields refused by name.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "content/Readers/BattleTuning.h"
#include "content/Readers/DataError.h"
#include "content/Readers/DataFile.h"
#include "content/Readers/FieldDesign.h"
#include "content/Readers/Worlds.h"
#include "content/Templates/LevelTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/nav/NavMesh.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/WorldConfig.h"
#include "tests/support/EngineFixture.h"

namespace fs = std::filesystem;
using J = nlohmann::json;

namespace {
class Fields : public EngineFixture {};

// Field designs lie flat, so the second coordinate of a place becomes the world's z and the height
// is 0: {5, 24} becomes {5, 0, 24}.
eng::Vec3 Ground(eng::Vec2 p) {
    return {p.x, 0, p.y};
}

// The real level, built from its template with its navigation mesh cut by its rocks, obstacles
// and buildings: units can walk from every gate to the player's base, and the loop a player
// draws past the bases fits the budget and runs on walkable ground all the way.
TEST_F(Fields, EveryLevelJoinsEachEnemyBaseToThePlayersAndItsLoopFitsTheBudget) {
    const float budget = content::Tuning().route.budget;
    for (const WorldConfig* world : content::Worlds())
        for (const LevelConfig* level : world->levelsLists) {
            const content::FieldDesign& field = content::FieldOf(level);
            SCOPED_TRACE(field.level);
            // The copy has to be in place before Build, because its rocks, obstacles and buildings
            // are what cut the mesh the checks below walk on.
            eng::GameObject* copy = level->levelTemplate->Instantiate(nullptr);
            ASSERT_TRUE(eng::NavMesh::Get().Build());
            const eng::NavMesh& nav = eng::NavMesh::Get();
            ASSERT_FALSE(field.enemyBases.empty());
            for (eng::Vec2 base : field.enemyBases) {
                // The walk is checked to the gate, kGateAhead lower on the field's second axis
                // than the base, not to the base's own place.
                const eng::Vec2 gate = base - eng::Vec2{0, content::FieldDesign::kGateAhead};
                EXPECT_TRUE(nav.Connected(Ground(field.playerBase), Ground(gate), 1))
                    << "the base at (" << base.x << ", " << base.y << ")";
            }
            const std::vector<eng::Vec2> loop = content::ReferenceLoop(field);
            EXPECT_LE(content::LoopLength(loop), budget);
            for (size_t i = 0; i < loop.size(); ++i) {
                // The remainder joins the last point back to the first: with 4 points, i = 3 pairs
                // point 3 with point 0, so the closing stretch is checked too.
                const eng::Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
                // About twenty samples for each stretch, whatever its length, so a 20 m stretch is
                // tried roughly every metre. Rounding in the repeated sum may skip t = 1, but that
                // end is the next stretch's t = 0.
                for (float t = 0; t <= 1; t += 0.05f) {
                    const eng::Vec3 p = Ground(a + (b - a) * t);
                    const auto on = nav.SamplePosition(p, 1.0f);
                    // An ASSERT, since the next line reads through the result. That line compares
                    // x and z only, so a difference in height doesn't count as leaving the loop.
                    ASSERT_TRUE(on) << "the loop leaves the walkable ground at " << p.x << ", " << p.z;
                    EXPECT_LT(std::hypot(on->x - p.x, on->z - p.z), 1.0f) << p.x << ", " << p.z;
                }
            }
            eng::Destroy(copy);
            Frames(1);
        }
}

// Compares exactly and in order: the same rectangles listed in another order count as different
// ground. The size check comes first because the loop indexes both lists by the length of one.
bool SameAreas(const content::FieldDesign& a, const content::FieldDesign& b) {
    if (a.ground.size() != b.ground.size()) return false;
    for (size_t i = 0; i < a.ground.size(); ++i)
        if (a.ground[i].minX != b.ground[i].minX || a.ground[i].minZ != b.ground[i].minZ ||
            a.ground[i].maxX != b.ground[i].maxX || a.ground[i].maxZ != b.ground[i].maxZ)
            return false;
    return true;
}

// The same ordered, exact comparison for solids. Two empty lists are equal, which matters to the
// rocks and obstacles check below.
bool SamePieces(const std::vector<content::FieldDesign::Piece>& a, const std::vector<content::FieldDesign::Piece>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].at != b[i].at || a[i].size != b[i].size || a[i].turn != b[i].turn) return false;
    return true;
}

// Something new on every field: no two levels share their solids and base places, nor their
// colours, so none plays or looks like another.
TEST_F(Fields, NoTwoLevelsShareALayout) {
    std::vector<const content::FieldDesign*> all;
    for (const auto& [name, field] : content::Fields()) all.push_back(&field);
    // Keeps the pair loops from passing on an empty or shortened list.
    ASSERT_GE(all.size(), 15u);
    // With j below i each pair is met once and no field meets itself: 15 fields make 105 pairs.
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const content::FieldDesign &a = *all[i], &b = *all[j];
            SCOPED_TRACE(a.level + " and " + b.level);
            EXPECT_FALSE(SameAreas(a, b) && SamePieces(a.rocks, b.rocks) && SamePieces(a.obstacles, b.obstacles) &&
                         a.playerBase == b.playerBase && a.enemyBases == b.enemyBases);
            // Stricter than the check above: different ground or bases don't excuse the same
            // solids. Two fields with neither rocks nor obstacles would fail here as well.
            EXPECT_FALSE(SamePieces(a.rocks, b.rocks) && SamePieces(a.obstacles, b.obstacles))
                << "the same rocks and obstacles";
            // Levels may share one of the two colours, but not both.
            EXPECT_FALSE(a.groundColour == b.groundColour && a.sceneryColour == b.sceneryColour);
        }
}

// Bad fields are refused naming fields.json, the level and the member.
class BrokenFields : public EngineFixture {
protected:
    // Starts from the shipped file on each call, so changes never add up from case to case. The
    // changed copy goes to the fixture's own folder and is read from there against the real world
    // designs. An exception other than DataError isn't caught and fails the test.
    std::string ErrorOf(const std::function<void(J&)>& change, content::RouteTuning route = content::Tuning().route) {
        J j = J::parse(std::ifstream(content::DataRoot() / "fields.json"));
        change(j);
        // The unnamed stream closes at the end of this statement, so the whole file is written
        // before ReadFields opens it.
        std::ofstream(dataDir() / "fields.json") << j.dump(4);
        try {
            content::ReadFields(dataDir(), content::WorldDesigns(), route);
        } catch (const content::DataError& e) {
            return e.what();
        }
        return "<no error>";
    }
};

// Takes x, z, width and depth; the height is fixed at 3. The nested braces become a JSON object
// because each inner list is a pair that starts with a string.
J Block(float x, float z, float w, float d) {
    return {{"at", {x, z}}, {"size", {w, 3, d}}};
}

// The control for the cases below: an unchanged file passes the same parse, dump and read, so a
// refusal there comes from the case's own change.
TEST_F(BrokenFields, TheShippedFieldsRead) {
    EXPECT_EQ(ErrorOf([](J&) {}), "<no error>");
}

TEST_F(BrokenFields, EachBadFieldIsRefusedWithItsLevelAndMember) {
    content::RouteTuning shortRoute = content::Tuning().route;
    shortRoute.budget = 20;
    // `entry` is the full path the message must name and `says` a piece of its reason. A case that
    // gives no route gets the shipped one.
    struct Case {
        std::function<void(J&)> change;
        std::string entry, says;
        content::RouteTuning route = content::Tuning().route;
    } cases[] = {
        {[](J& j) { j["fields"].erase("1-3"); }, "fields", "has no field for level 1-3"},
        {[](J& j) { j["fields"]["9-9"] = j["fields"]["1-2"]; }, "fields", "unknown member '9-9'"},
        {[](J& j) {
             // The x follows the base in the file but the z is written out, so this case depends
             // on that base staying near z = 24.
             j["fields"]["1-2"]["obstacles"].push_back(Block(j["fields"]["1-2"]["enemyBases"][0][0], 24, 2, 2));
         },
         "fields.1-2.enemyBases[0]", "stands inside obstacles"},
        {[](J& j) {
             J& f = j["fields"]["1-2"];
             const float x = f["enemyBases"][0][0];
             // Set one unit off the base both ways, so the refusal has to come from the block's
             // extent and not from equal positions.
             f["rocks"].push_back(Block(x + 1, static_cast<float>(f["enemyBases"][0][1]) + 1, 2, 2));
         },
         "fields.1-2.enemyBases[0]", "stands inside rocks"},
        // A wall right across the field, between the bases and the player's.
        {[](J& j) {
             J& f = j["fields"]["1-3"];
             // Both lists are replaced, which leaves the wall as the one solid that can cut the
             // base off.
             f["obstacles"] = J::array({Block(0, 16, 40, 1)});
             f["rocks"] = J::array();
         },
         "fields.1-3.enemyBases[0]", "cannot be walked to from the player's base"},
        // The ground cut back to a strip the start ring does not fit on.
        {[](J& j) {
             // The strip is 8 wide, enough to pass the minimum of 4, so the refusal falls on the
             // player's base and not on the ground.
             j["fields"]["1-2"]["ground"] = J::array({{-4, -8, 4, 36}});
         },
         "fields.1-2.playerBase", "too near the field's edge"},
        {[](J& j) {
             j["fields"]["1-2"]["playerBase"] = {0, 30};
         },
         "fields.1-2.playerBase", "stands on the enemy base"},
        {[](J& j) { j["fields"]["1-4"]["enemyBases"].erase(1); }, "fields.1-4.enemyBases",
         "has 1 places for the 2 bases of level 1-4"},
        {[](J& j) {
             j["fields"]["1-4"]["enemyBases"][1] = {50, 24};
         },
         "fields.1-4.enemyBases[1][0]", "50 is above 20"},
        {[](J& j) { j["fields"]["1-2"]["routeHint"] = j["fields"]["1-1"]["routeHint"]; }, "fields.1-2.routeHint",
         "first level only"},
        {[](J& j) { j["fields"]["1-1"].erase("routeHint"); }, "fields.1-1.routeHint", "missing"},
        {[](J& j) { j["fields"]["1-1"]["routeHint"]["markers"] = J::array(); }, "fields.1-1.routeHint.markers",
         "[] has 0 entries"},
        {[](J& j) { j["fields"]["1-1"]["routeHint"]["guidePoints"][1] = {3}; }, "fields.1-1.routeHint.guidePoints[1]",
         "has 1 entries"},
        {[](J& j) { j["fields"]["1-1"]["routeHint"]["markers"][0][0] = 90; }, "fields.1-1.routeHint.markers[0][0]",
         "90 is above 20"},
        {[](J& j) { j["fields"]["1-1"]["groundColour"][0] = 2; }, "fields.1-1.groundColour[0]", "2 is above 1"},
        {[](J& j) {
             // From -20 to -18 is 2 wide, under the minimum of 4.
             j["fields"]["1-1"]["ground"][0] = {-20, -8, -18, 36};
         },
         "fields.1-1.ground[0]", "narrower than 4"},
        {[](J& j) {
             j["fields"]["1-1"]["obstacles"] = J::array({{{"at", {0, 0}}, {"size", {1, 0, 1}}}});
         },
         "fields.1-1.obstacles[0].size[1]", "0 is not a number above 0"},
        {[](J& j) {
             // The path stops at the rock, and the unknown member is named in the reason instead.
             j["fields"]["1-1"]["rocks"] = J::array({{{"at", {0, 0}}, {"size", {1, 1, 1}}, {"tilt", 5}}});
         },
         "fields.1-1.rocks[0]", "unknown member 'tilt'"},
        {[](J& j) { j["fields"]["1-1"]["rocks"] = J::array({Block(0, 9, 2, 2)}); }, "fields.1-1.rocks[0]",
         "where a contract puts its wire"},
        // The route of 20 m cannot reach the base and come back.
        {[](J&) {}, "fields.1-1.enemyBases", "needs", shortRoute},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string message = ErrorOf(c.change, c.route);
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix. The colon after the entry keeps a deeper path, such as one ending in `.size[1]`,
        // from passing for its parent.
        EXPECT_EQ(message.rfind((dataDir() / "fields.json").string() + ": " + c.entry + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
}
} // namespace
