/*
 * Reads fields.json into one FieldDesign per level and refuses layouts that break the rules of
 * play. ReadFields pairs the fields with the levels of the worlds. ReadField first fills in the
 * ground, solids and bases, then runs the checks, which need them all together. Most checks sample
 * points along outlines and lines and test them with OnGround() and Piece::Covers(), while
 * walkability is asked of a FieldGrid. Fields() keeps the result for the process and FieldNamed()
 * looks a level up in it.
 */
#include "content/Readers/FieldDesign.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "content/Readers/DataFile.h"
#include "content/Readers/FieldGrid.h"
#include "engine/core/Log.h"

namespace content {

namespace {
using eng::Vec2;
constexpr FieldDesign::Area kFrame = FieldDesign::kFrame;
// Narrower ground would not hold a building or a walker's way past it.
constexpr double kLeastSide = 4;
constexpr double kLargestPiece = 40;
// The radius the navigation mesh keeps walkers away from edges and solids by.
constexpr float kWalkerRadius = 0.5f;
// Steps along an outline or a line when testing it against the ground and the solids.
constexpr float kProbeStep = 0.25f;

// Rounds to one decimal to keep messages short: 3.14159 becomes "3.1" and 4 stays "4".
std::string Metres(float v) {
    std::ostringstream s;
    s << std::round(v * 10) / 10;
    return s.str();
}

Vec2 ReadPoint(const DataEntry& entry) {
    // List(2) refuses fewer than two numbers and the size test refuses more. The z value is stored
    // in the y of Vec2, which is why the code below prints p.y as the second coordinate.
    const std::vector<DataEntry> xz = entry.List(2);
    if (xz.size() != 2) entry.Fail("is not a place [x, z]");
    return {static_cast<float>(xz[0].Number(kFrame.minX, kFrame.maxX)),
            static_cast<float>(xz[1].Number(kFrame.minZ, kFrame.maxZ))};
}

std::vector<Vec2> ReadPoints(const DataEntry& list) {
    std::vector<Vec2> out;
    for (const DataEntry& p : list.List()) out.push_back(ReadPoint(p));
    return out;
}

eng::Color ReadColour(const DataEntry& entry) {
    const std::vector<DataEntry> parts = entry.List(3);
    if (parts.size() != 3) entry.Fail("is not a colour [red, green, blue]");
    float c[3];
    for (int i = 0; i < 3; ++i) c[i] = static_cast<float>(parts[i].Number(0, 1));
    return {c[0], c[1], c[2]};
}

FieldDesign::Area ReadArea(const DataEntry& entry) {
    const std::vector<DataEntry> v = entry.List(4);
    if (v.size() != 4) entry.Fail("is not an area [minX, minZ, maxX, maxZ]");
    FieldDesign::Area a{static_cast<float>(v[0].Number(kFrame.minX, kFrame.maxX)),
                        static_cast<float>(v[1].Number(kFrame.minZ, kFrame.maxZ)),
                        static_cast<float>(v[2].Number(kFrame.minX, kFrame.maxX)),
                        static_cast<float>(v[3].Number(kFrame.minZ, kFrame.maxZ))};
    // Swapped corners give a negative side, such as -5 - 5 = -10, and are refused here too.
    if (a.maxX - a.minX < kLeastSide || a.maxZ - a.minZ < kLeastSide)
        entry.Fail("is narrower than " + Metres(kLeastSide) + " m one way");
    return a;
}

FieldDesign::Piece ReadPiece(const DataEntry& entry) {
    entry.OnlyKeys({"at", "size", "turn"});
    FieldDesign::Piece p;
    p.at = ReadPoint(entry["at"]);
    const std::vector<DataEntry> size = entry["size"].List(3);
    if (size.size() != 3) entry["size"].Fail("is not a size [width, height, depth]");
    p.size = {static_cast<float>(size[0].Positive(kLargestPiece)), static_cast<float>(size[1].Positive(kLargestPiece)),
              static_cast<float>(size[2].Positive(kLargestPiece))};
    // Without a "turn" the piece keeps its default.
    if (auto turn = entry.Find("turn")) p.turn = static_cast<float>(turn->Number(-360, 360));
    return p;
}

std::vector<FieldDesign::Piece> ReadPieces(const DataEntry& list) {
    std::vector<FieldDesign::Piece> out;
    // The list may be empty, but the member itself must be there, as the callers fetch it with
    // operator[].
    for (const DataEntry& p : list.List(0)) out.push_back(ReadPiece(p));
    return out;
}

// Points over a footprint of `size` centred on `at`, its outline included.
std::vector<Vec2> Footprint(Vec2 at, Vec2 size) {
    // The slack of 1e-3 keeps the far edge when the summed steps land just past it. A size of 1 by
    // 1 gives five steps each way, from -0.5 to 0.5, so 25 points.
    std::vector<Vec2> out;
    for (float x = -size.x / 2; x <= size.x / 2 + 1e-3f; x += kProbeStep)
        for (float z = -size.y / 2; z <= size.y / 2 + 1e-3f; z += kProbeStep) out.push_back(at + Vec2{x, z});
    return out;
}

// Points at a piece without owning it, so the vector holding the piece must neither grow nor go
// away while the Solid is in use.
struct Solid {
    const FieldDesign::Piece* piece;
    std::string name; // the member, "rocks[2]"
};

// Decor is left out, so it blocks neither buildings nor the loop.
std::vector<Solid> Solids(const FieldDesign& f) {
    std::vector<Solid> out;
    for (size_t i = 0; i < f.rocks.size(); ++i) out.push_back({&f.rocks[i], "rocks[" + std::to_string(i) + "]"});
    for (size_t i = 0; i < f.obstacles.size(); ++i)
        out.push_back({&f.obstacles[i], "obstacles[" + std::to_string(i) + "]"});
    return out;
}

// A building stands wholly on the ground and clear of every rock and obstacle.
void CheckBuilding(const DataEntry& entry, const FieldDesign& f, Vec2 at, Vec2 size) {
    // The footprint lies along the axes, as buildings have no turn. The first bad point ends the
    // check.
    const std::vector<Solid> solids = Solids(f);
    for (Vec2 p : Footprint(at, size)) {
        if (!f.OnGround(p)) entry.Fail("stands partly off the ground, at (" + Metres(p.x) + ", " + Metres(p.y) + ")");
        for (const Solid& s : solids)
            if (s.piece->Covers(p)) entry.Fail("stands inside " + s.name);
    }
}

// The start ring lies on the ground all round, or a route could not leave it every way.
void CheckStartRing(const DataEntry& entry, const FieldDesign& f, float radius) {
    // The probes are 360 / 48 = 7.5 degrees apart, which on a ring of 3 m radius is about 0.39 m
    // between neighbours.
    constexpr int kProbes = 48;
    for (int i = 0; i < kProbes; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kProbes;
        if (!f.OnGround(f.playerBase + Vec2{std::cos(a), std::sin(a)} * radius))
            entry.Fail("is too near the field's edge: its start ring of " + Metres(radius) + " m leaves the ground");
    }
}

// The loop a player draws has to fit the route's budget, and to run on open ground.
void CheckLoop(const DataEntry& entry, const FieldDesign& f, float budget) {
    const std::vector<Vec2> loop = ReferenceLoop(f);
    const float length = LoopLength(loop);
    if (length > budget)
        entry.Fail("puts the bases too far apart: a loop past them needs " + Metres(length) + " m of the route's " +
                   Metres(budget) + " m");
    std::vector<Solid> solids = Solids(f);
    // The loop runs in front of the buildings, never through a corner of one.
    std::vector<FieldDesign::Piece> buildings;
    // Covers() ignores height, so the 1 is only a filler for the piece's height.
    for (Vec2 at : f.enemyBases)
        buildings.push_back({at, {FieldDesign::kEnemyBuilding.x, 1, FieldDesign::kEnemyBuilding.y}, 0});
    // A second loop, because taking the addresses while `buildings` still grows would leave
    // pointers to moved elements.
    for (size_t i = 0; i < buildings.size(); ++i)
        solids.push_back({&buildings[i], "the base at enemyBases[" + std::to_string(i) + "]"});
    for (size_t i = 0; i < loop.size(); ++i) {
        // The modulo joins the last point back to the first, so the way home is tested as well.
        const Vec2 a = loop[i], b = loop[(i + 1) % loop.size()];
        // A side of 3 m gives 12 steps and 13 tested points. A side shorter than kProbeStep still
        // gets one step, so both its ends are tested.
        const int steps = std::max(1, static_cast<int>((b - a).Length() / kProbeStep));
        for (int s = 0; s <= steps; ++s) {
            const Vec2 p = a + (b - a) * (static_cast<float>(s) / steps);
            if (!f.OnGround(p))
                entry.Fail("leaves no loop past the bases on the ground: it runs off at (" + Metres(p.x) + ", " +
                           Metres(p.y) + ")");
            for (const Solid& solid : solids)
                if (solid.piece->Covers(p))
                    entry.Fail("leaves no loop past the bases: " + solid.name + " is in the way");
        }
    }
}

// The contracts' wire and fire walls go down on open ground in front of the player's base.
void CheckDefenceSpots(const DataEntry& entry, const FieldDesign& f) {
    for (const char* member : {"rocks", "obstacles"}) {
        const std::vector<DataEntry> list = entry[member].List(0);
        // `pieces` and `list` share their indices, since ReadPieces adds one piece per entry. That
        // lets the error name the rock or obstacle in the way instead of the base.
        const std::vector<FieldDesign::Piece>& pieces = member[0] == 'r' ? f.rocks : f.obstacles;
        for (size_t i = 0; i < pieces.size(); ++i)
            for (const FieldDesign::Spot& spot : FieldDesign::kDefenceSpots)
                for (Vec2 p : Footprint(f.playerBase + spot.at, spot.size))
                    if (pieces[i].Covers(p))
                        list[i].Fail("stands where a contract puts its wire or fire wall, at (" + Metres(p.x) + ", " +
                                     Metres(p.y) + ")");
    }
}

void CheckBases(const DataEntry& entry, const FieldDesign& f) {
    const FieldGrid grid(f, kWalkerRadius);
    const std::vector<DataEntry> places = entry.List(0);
    for (size_t i = 0; i < f.enemyBases.size(); ++i) {
        CheckBuilding(places[i], f, f.enemyBases[i], FieldDesign::kEnemyBuilding);
        // Compares with earlier bases only, so each pair is tested once and the later one is
        // blamed. A pair fails when it is too close on both axes; on one of them the centres must
        // be at least a building's side plus 1 m apart.
        for (size_t j = 0; j < i; ++j)
            if (std::abs(f.enemyBases[i].x - f.enemyBases[j].x) < FieldDesign::kEnemyBuilding.x + 1 &&
                std::abs(f.enemyBases[i].y - f.enemyBases[j].y) < FieldDesign::kEnemyBuilding.y + 1)
                places[i].Fail("stands on the base at enemyBases[" + std::to_string(j) + "]");
        // The gate lies kGateAhead from the base's centre towards lower z, and the walk is tested
        // to there, not to the centre.
        const Vec2 gate = f.enemyBases[i] - Vec2{0, FieldDesign::kGateAhead};
        if (!grid.Connected(f.playerBase, gate))
            places[i].Fail("cannot be walked to from the player's base: rocks, obstacles or the field's edge close "
                           "every way");
    }
}

FieldDesign::RouteHint ReadHint(const DataEntry& entry, const FieldDesign& f) {
    entry.OnlyKeys({"markers", "guidePoints"});
    FieldDesign::RouteHint h{ReadPoints(entry["markers"]), ReadPoints(entry["guidePoints"])};
    // Read again as entries so that an error can name the single marker. Guide points only have to
    // lie within kFrame.
    const std::vector<DataEntry> markers = entry["markers"].List();
    for (size_t i = 0; i < h.markers.size(); ++i)
        if (!f.OnGround(h.markers[i])) markers[i].Fail("is off the ground");
    return h;
}

FieldDesign ReadField(const DataEntry& entry, const LevelDesign& level, bool first, const RouteTuning& route) {
    entry.OnlyKeys({"ground", "groundColour", "sceneryColour", "decor", "rocks", "obstacles", "playerBase",
                    "enemyBases", "routeHint"});
    FieldDesign f;
    f.level = level.name;
    for (const DataEntry& area : entry["ground"].List()) f.ground.push_back(ReadArea(area));
    f.groundColour = ReadColour(entry["groundColour"]);
    f.sceneryColour = ReadColour(entry["sceneryColour"]);
    f.decor = ReadPieces(entry["decor"]);
    f.rocks = ReadPieces(entry["rocks"]);
    f.obstacles = ReadPieces(entry["obstacles"]);
    const DataEntry player = entry["playerBase"];
    f.playerBase = ReadPoint(player);
    const DataEntry bases = entry["enemyBases"];
    for (const DataEntry& at : bases.List(0)) f.enemyBases.push_back(ReadPoint(at));
    // CheckBases uses one index for both places and bases, and each base of the level needs its
    // place: two bases with three places are refused.
    if (f.enemyBases.size() != level.bases.size())
        bases.Fail("has " + std::to_string(f.enemyBases.size()) + " places for the " +
                   std::to_string(level.bases.size()) + " bases of level " + level.name + " in worlds.json");
    // playerBase is the spot where the cars come out; the building is centred
    // kPlayerBuildingBehind from it towards lower z.
    const Vec2 building = f.playerBase - Vec2{0, FieldDesign::kPlayerBuildingBehind};
    CheckBuilding(player, f, building, FieldDesign::kPlayerBuilding);
    for (size_t i = 0; i < f.enemyBases.size(); ++i) {
        const Vec2 d = f.enemyBases[i] - building;
        // Two boxes overlap when their centres are closer than half the sum of their sides on both
        // axes. With widths of 6 and 4 the limit is 5, so 4.9 counts as overlapping in x and 5
        // does not.
        if (std::abs(d.x) < (FieldDesign::kPlayerBuilding.x + FieldDesign::kEnemyBuilding.x) / 2 &&
            std::abs(d.y) < (FieldDesign::kPlayerBuilding.y + FieldDesign::kEnemyBuilding.y) / 2)
            player.Fail("stands on the enemy base at enemyBases[" + std::to_string(i) + "]");
    }
    CheckStartRing(player, f, route.startRadius);
    if (!FieldGrid(f, kWalkerRadius).Open(f.playerBase)) player.Fail("leaves the cars no open ground to come out on");
    CheckDefenceSpots(entry, f);
    CheckBases(bases, f);
    CheckLoop(bases, f, route.budget);
    const std::optional<DataEntry> hint = entry.Find("routeHint");
    // operator[] throws for a missing member, so this line reports the missing hint in the usual
    // wording and needs no value from it.
    if (first && !hint) (void)entry["routeHint"]; // the first level shows it: missing
    if (!first && hint) hint->Fail("is shown on the first level only");
    if (hint) f.hint = ReadHint(*hint, f);
    return f;
}
} // namespace

// The piece is turned about the vertical like its object: undo the turn, then compare.
bool FieldDesign::Piece::Covers(Vec2 p, float pad) const {
    // For example, a piece 4 wide and 2 deep turned by 90 degrees covers the offset (0, 1.5):
    // undoing the turn gives x = -1.5 and z = 0, and 1.5 is within the half width of 2. Unturned,
    // 1.5 would exceed the half depth of 1.
    const float a = turn * 3.14159265f / 180.0f;
    const Vec2 d = p - at;
    const float x = d.x * std::cos(a) - d.y * std::sin(a), z = d.x * std::sin(a) + d.y * std::cos(a);
    return std::abs(x) <= size.x / 2 + pad && std::abs(z) <= size.z / 2 + pad;
}

bool FieldDesign::OnGround(Vec2 p) const {
    // The ground is the union of its areas, which may overlap or touch; with no areas no point is
    // on it.
    return std::any_of(ground.begin(), ground.end(), [p](const Area& a) { return a.Contains(p); });
}

std::vector<Vec2> ReferenceLoop(const FieldDesign& field) {
    // Sorts a copy, because the field's own order must keep matching the indices used in messages
    // and the level's bases.
    std::vector<Vec2> bases = field.enemyBases;
    std::sort(bases.begin(), bases.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    constexpr float c = FieldDesign::kLoopClearance;
    std::vector<Vec2> loop{field.playerBase};
    for (size_t i = 0; i < bases.size(); ++i) {
        // The loop passes below each base by c, and swings out by c beyond the first and the last
        // one. With c = 3 and bases at x = -10, 0 and 10, the points are at x = -13, 0 and 13.
        const float side = i == 0 ? -c : (i + 1 == bases.size() ? c : 0.0f);
        loop.push_back(bases[i] + Vec2{side, -c});
    }
    // A lone base counts as the first and so got only the point at -c; this adds the one at +c, so
    // that the loop goes round it.
    if (bases.size() == 1) loop.push_back(bases[0] + Vec2{c, -c});
    return loop;
}

float LoopLength(const std::vector<Vec2>& loop) {
    float length = 0;
    // Includes the closing side from the last point to the first; a single point gives 0.
    for (size_t i = 0; i < loop.size(); ++i) length += (loop[(i + 1) % loop.size()] - loop[i]).Length();
    return length;
}

FieldDesigns ReadFields(const std::filesystem::path& root, const std::vector<WorldDesign>& worlds,
                        const RouteTuning& route) {
    const DataEntry file = DataFile::Open(root, "fields.json").Root();
    file.OnlyKeys({"fields"});
    const DataEntry fields = file["fields"];
    // These views point into the level names in `worlds`, which must stay unchanged until OnlyKeys
    // has run.
    std::vector<std::string_view> names;
    for (const WorldDesign& w : worlds)
        for (const LevelDesign& l : w.levels) names.push_back(l.name);
    // A field for a level that does not exist is a slip in its name.
    fields.OnlyKeys(names);
    FieldDesigns out;
    for (const WorldDesign& w : worlds)
        for (const LevelDesign& l : w.levels) {
            // OnlyKeys has refused surplus fields and this refuses missing ones, so levels and
            // fields match by name.
            const std::optional<DataEntry> entry = fields.Find(l.name);
            if (!entry) fields.Fail("has no field for level " + l.name);
            // Compares addresses, so both loops must run over references; with copies no level
            // would be the first.
            const bool first = &w == &worlds.front() && &l == &w.levels.front();
            out.emplace(l.name, ReadField(*entry, l, first, route));
        }
    return out;
}

const FieldDesigns& Fields() {
    // The worlds and the tuning are fetched as part of this first read, so a changed data root has
    // to be set before it. A throw leaves the static unset, and the next call tries again.
    static const FieldDesigns fields = ReadFields(DataRoot(), WorldDesigns(), Tuning().route);
    return fields;
}

const FieldDesign& FieldNamed(std::string_view level) {
    const FieldDesigns& all = Fields();
    if (auto it = all.find(level); it != all.end()) return it->second;
    eng::Log::Warning("No field for level '" + std::string(level) + "': the first level's is used");
    // at() finds this name because ReadFields throws unless every level of the worlds has a field.
    // The reference returned points into the static map and stays valid while the program runs.
    return all.at(WorldDesigns().front().levels.front().name);
}

} // namespace content
