#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/Readers/BattleTuning.h"
#include "content/Readers/Worlds.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace content {

// One level's battlefield as data/fields.json lays it out, in ground coordinates (x across, z
// away from the player): the ground, what stands on it and where the bases are. Rocks and
// obstacles are solid: they cut the navigation mesh and refuse a route drawn over them; decor
// only shows.
struct FieldDesign {
    // A rectangle of ground: the field is the union of its rectangles.
    struct Area {
        float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
        bool Contains(eng::Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minZ && p.y <= maxZ; }
    };
    // A box (obstacles) or a boulder (rocks, decor) standing on the ground, turned `turn` degrees
    // about the vertical.
    struct Piece {
        eng::Vec2 at;
        eng::Vec3 size;
        float turn = 0;
        // Whether the ground point `p` lies within `pad` of the piece's footprint.
        bool Covers(eng::Vec2 p, float pad = 0) const;
    };
    // The first level's route hint: markers along a loop from the base and back, and the points the
    // hand walks between.
    struct RouteHint {
        std::vector<eng::Vec2> markers;
        std::vector<eng::Vec2> guidePoints;
    };

    std::string level;
    std::vector<Area> ground;
    eng::Color groundColour;
    eng::Color sceneryColour;
    std::vector<Piece> decor;
    std::vector<Piece> rocks;
    std::vector<Piece> obstacles;
    // Where the cars come out; the base's building stands behind it.
    eng::Vec2 playerBase;
    // One per base of the level in worlds.json, in the same order.
    std::vector<eng::Vec2> enemyBases;
    // Only the first level has one; empty elsewhere.
    RouteHint hint;

    bool OnGround(eng::Vec2 p) const;

    // The frame the drawing view shows whole: every field lies within it.
    static constexpr Area kFrame{-20, -8, 20, 36};
    // The footprints the buildings take, centred on their places; the player's building stands
    // kPlayerBuildingBehind behind the place where the cars come out.
    static constexpr eng::Vec2 kPlayerBuilding{7, 4};
    static constexpr float kPlayerBuildingBehind = 6;
    static constexpr eng::Vec2 kEnemyBuilding{6, 6};
    // Enemy units come out this far in front of their building's centre, towards the player.
    static constexpr float kGateAhead = 4.5f;
    // Where the wire and fire wall contracts put their defences, from the player's base, and the
    // ground each takes (wire two pieces wide, a fire wall its sill): no rock or obstacle there.
    struct Spot {
        eng::Vec2 at;
        eng::Vec2 size;
        bool fireWall;
    };
    static constexpr Spot kDefenceSpots[] = {{{-7, 8}, {6.6f, 1.1f}, false},
                                             {{0, 9}, {6.6f, 1.1f}, false},
                                             {{7, 8}, {6.6f, 1.1f}, false},
                                             {{-5, 13}, {8.4f, 1}, true},
                                             {{5, 13}, {8.4f, 1}, true}};
    // How far in front of an enemy base's gate, and beyond the outer bases' sides, the reference
    // loop runs: close enough for the cars' guns, clear of the building.
    static constexpr float kLoopClearance = 5;
};

using FieldDesigns = std::map<std::string, FieldDesign, std::less<>>;

// The loop a player is expected to draw: from the player's base, past the front of every enemy
// base from left to right, and back; its length must fit the route's budget.
std::vector<eng::Vec2> ReferenceLoop(const FieldDesign& field);
float LoopLength(const std::vector<eng::Vec2>& loop);

// Reads and checks fields.json of the data folder `root`: exactly one field for every level of
// `worlds`, as many enemy bases as the level has, each on open ground, none inside a rock or an
// obstacle, each joined to the player's base by walkable ground, the start ring on the ground
// and the reference loop within `route`'s budget; the route hint only on the first level and
// there required. Throws a DataError naming the level and the member.
FieldDesigns ReadFields(const std::filesystem::path& root, const std::vector<WorldDesign>& worlds,
                        const RouteTuning& route);
// The game's fields, read once against the game's worlds and route.
const FieldDesigns& Fields();
// The field of the level named `level`; the first level's for an unknown name (which the check at
// load rules out for the game's own levels).
const FieldDesign& FieldNamed(std::string_view level);

} // namespace content
