/*
 * Cuts ground triangles into a tiled Detour navmesh and recuts it as box obstacles come and go.
 * Build voxelises each tile with Recast, stores the layers in a tile cache and then has the cache
 * make the navmesh tiles. AddBox and Remove only queue a request and note the area it touches in
 * pending_. Update works through the queue and, when nothing is left, moves those areas to
 * settled_, from where TakeSettled hands them out.
 */
#include "engine/nav/NavTiles.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace eng {

namespace {
// Floors above one another in a tile become separate layers; those past this count are not stored.
constexpr int kLayersPerTile = 4;
constexpr unsigned short kWalkFlag = 1;

// Tiles are stored as they are: the cache is small and rebuilt each level.
struct PlainCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* in, const int n, unsigned char* out, const int max, int* outSize) override {
        if (n > max) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(out, in, n);
        *outSize = n;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* in, const int n, unsigned char* out, const int max,
                        int* outSize) override {
        if (n > max) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(out, in, n);
        *outSize = n;
        return DT_SUCCESS;
    }
};

// Every walkable polygon gets the walk flag, which the query filters ask for.
struct WalkFlags final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            // The cache's own walkable mark becomes area 0 in the navmesh; other area values are
            // kept.
            if (areas[i] == DT_TILECACHE_WALKABLE_AREA) areas[i] = 0;
            flags[i] = kWalkFlag;
        }
    }
};

// The smallest power of two not below v: 36 gives 64, 64 stays 64, and 0 gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// The logarithm rounded down: 64 gives 6, and so does 100.
int Log2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v) ++r;
    return r;
}
} // namespace

// The tile cache keeps pointers to the allocator, compressor and flag setter in here, so this must
// outlive it. The destructor therefore clears the cache in its body, before the members go.
struct NavTiles::Impl {
    rcContext ctx{false};
    dtTileCacheAlloc alloc;
    PlainCompressor compressor;
    WalkFlags flags;
    rcConfig cfg{};
    float bmin[3]{}, bmax[3]{};
};

NavTiles::NavTiles() : impl_(std::make_unique<Impl>()) {}

NavTiles::~NavTiles() {
    Clear();
}

// Detour's free functions accept null, so clearing twice is harmless. Obstacle ids handed out
// earlier belong to the freed cache and must not be used with the next one.
void NavTiles::Clear() {
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
    cache_ = nullptr;
    mesh_ = nullptr;
    pending_.clear();
    settled_.clear();
}

bool NavTiles::Build(const std::vector<float>& verts, const std::vector<int>& tris, const NavMeshSettings& s) {
    Clear();
    settings_ = s;
    // One triangle needs at least nine floats and three indices. The old navmesh is already gone
    // when this fails.
    if (verts.size() < 9 || tris.size() < 3) {
        Log::Warning("Navmesh: no walkable ground to build on");
        return false;
    }
    Impl& m = *impl_;
    rcCalcBounds(verts.data(), static_cast<int>(verts.size() / 3), m.bmin, m.bmax);
    // Flat ground has no height of its own, so the bounds get room above and below it.
    m.bmin[1] -= s.agentHeight;
    m.bmax[1] += s.agentHeight;

    rcConfig& c = m.cfg;
    c = {};
    c.cs = s.cellSize;
    c.ch = s.cellHeight;
    c.walkableSlopeAngle = s.agentMaxSlope;
    // Height and radius round up and climb rounds down, so rounding errs towards less walkable
    // ground. With the default settings: 2 / 0.2 gives 10 voxels, 0.4 / 0.2 gives 2, and 0.5 / 0.3
    // = 1.67 becomes 2.
    c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
    c.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / c.ch));
    c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
    c.maxEdgeLen = static_cast<int>(12.0f / c.cs);
    c.maxSimplificationError = 1.3f;
    c.minRegionArea = 8 * 8;
    c.mergeRegionArea = 20 * 20;
    c.maxVertsPerPoly = 6;
    c.tileSize = std::max(s.tileSize, 8);
    // Each tile is voxelised with a margin of its neighbours' ground, or erosion would eat into
    // the seams. A radius of 2 cells gives a border of 5, and a 48 cell tile becomes 58 wide.
    c.borderSize = c.walkableRadius + 3;
    c.width = c.tileSize + c.borderSize * 2;
    c.height = c.tileSize + c.borderSize * 2;
    c.detailSampleDist = 6 * c.cs;
    c.detailSampleMaxError = c.ch;
    rcVcopy(c.bmin, m.bmin);
    rcVcopy(c.bmax, m.bmax);

    int gw = 0, gh = 0;
    rcCalcGridSize(m.bmin, m.bmax, c.cs, &gw, &gh);
    // Rounds up so that a part tile at the edge counts: 100 cells in tiles of 48 make 3.
    const int tw = (gw + c.tileSize - 1) / c.tileSize, th = (gh + c.tileSize - 1) / c.tileSize;

    dtTileCacheParams tcp{};
    rcVcopy(tcp.orig, m.bmin);
    tcp.cs = c.cs;
    tcp.ch = c.ch;
    tcp.width = c.tileSize;
    tcp.height = c.tileSize;
    // The tile cache takes these three in world units, where rcConfig has voxels.
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentMaxClimb;
    tcp.maxSimplificationError = c.maxSimplificationError;
    tcp.maxTiles = tw * th * kLayersPerTile;
    tcp.maxObstacles = s.maxObstacles;
    cache_ = dtAllocTileCache();
    if (!cache_ || dtStatusFailed(cache_->init(&tcp, &m.alloc, &m.compressor, &m.flags))) {
        Log::Error("Navmesh: the tile cache cannot start");
        Clear();
        return false;
    }

    dtNavMeshParams np{};
    rcVcopy(np.orig, m.bmin);
    np.tileWidth = c.tileSize * c.cs;
    np.tileHeight = c.tileSize * c.cs;
    // Tile and polygon numbers share 22 bits of a 32-bit polygon reference, as Detour wants at
    // least 10 left for its salt. A 3 by 3 level has 36 layers, rounded up to 64: 6 bits for tiles
    // and 16 for polygons, so up to 65536 in each tile.
    const int tileBits = std::min(Log2(NextPow2(tw * th * kLayersPerTile)), 14);
    np.maxTiles = 1 << tileBits;
    np.maxPolys = 1 << (22 - tileBits);
    mesh_ = dtAllocNavMesh();
    if (!mesh_ || dtStatusFailed(mesh_->init(&np))) {
        Log::Error("Navmesh: the mesh cannot start");
        Clear();
        return false;
    }

    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) BuildTileLayers(x, y, verts, tris);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x) cache_->buildNavMeshTilesAt(x, y, mesh_);
    return true;
}

// False ends this tile early; layers added before that stay, and Build goes on with the other
// tiles.
bool NavTiles::BuildTileLayers(int tx, int ty, const std::vector<float>& verts, const std::vector<int>& tris) {
    Impl& m = *impl_;
    rcConfig c = m.cfg;
    const float tcs = c.tileSize * c.cs;
    // With the level starting at 0, cells of 0.3 and a border of 5, tile 1 spans 14.4 to 28.8 and
    // is cut from 12.9 to 30.3. Height keeps the whole level's range.
    c.bmin[0] = m.bmin[0] + tx * tcs - c.borderSize * c.cs;
    c.bmin[2] = m.bmin[2] + ty * tcs - c.borderSize * c.cs;
    c.bmax[0] = m.bmin[0] + (tx + 1) * tcs + c.borderSize * c.cs;
    c.bmax[2] = m.bmin[2] + (ty + 1) * tcs + c.borderSize * c.cs;

    const int nv = static_cast<int>(verts.size() / 3), nt = static_cast<int>(tris.size() / 3);
    std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&m.ctx, *solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
    std::vector<unsigned char> areas(nt, 0);
    rcMarkWalkableTriangles(&m.ctx, c.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&m.ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, c.walkableClimb))
        return false;
    // This one makes low steps walkable and the next two take ground away, so it goes first; run
    // last, it could bring back spans they had ruled out.
    rcFilterLowHangingWalkableObstacles(&m.ctx, c.walkableClimb, *solid);
    rcFilterLedgeSpans(&m.ctx, c.walkableHeight, c.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&m.ctx, c.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> chf(rcAllocCompactHeightfield(),
                                                                               rcFreeCompactHeightfield);
    if (!rcBuildCompactHeightfield(&m.ctx, c.walkableHeight, c.walkableClimb, *solid, *chf)) return false;
    // Pulls the walkable area in by the agent's radius, so that paths can treat the agent as a
    // point.
    if (!rcErodeWalkableArea(&m.ctx, c.walkableRadius, *chf)) return false;
    std::unique_ptr<rcHeightfieldLayerSet, void (*)(rcHeightfieldLayerSet*)> lset(rcAllocHeightfieldLayerSet(),
                                                                                  rcFreeHeightfieldLayerSet);
    if (!rcBuildHeightfieldLayers(&m.ctx, *chf, c.borderSize, c.walkableHeight, *lset)) return false;

    for (int i = 0; i < std::min(lset->nlayers, kLayersPerTile); ++i) {
        const rcHeightfieldLayer& layer = lset->layers[i];
        dtTileCacheLayerHeader h{};
        h.magic = DT_TILECACHE_MAGIC;
        h.version = DT_TILECACHE_VERSION;
        h.tx = tx;
        h.ty = ty;
        h.tlayer = i;
        dtVcopy(h.bmin, layer.bmin);
        dtVcopy(h.bmax, layer.bmax);
        // Sizes and cell ranges are stored in single bytes, so a tile's side must stay within 255
        // cells.
        h.width = static_cast<unsigned char>(layer.width);
        h.height = static_cast<unsigned char>(layer.height);
        h.minx = static_cast<unsigned char>(layer.minx);
        h.maxx = static_cast<unsigned char>(layer.maxx);
        h.miny = static_cast<unsigned char>(layer.miny);
        h.maxy = static_cast<unsigned char>(layer.maxy);
        h.hmin = static_cast<unsigned short>(layer.hmin);
        h.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (dtStatusFailed(
                dtBuildTileCacheLayer(&m.compressor, &h, layer.heights, layer.areas, layer.cons, &data, &size)))
            return false;
        // On success the cache owns the data and frees it with the tile; on failure it is still
        // ours to free.
        if (dtStatusFailed(cache_->addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return true;
}

// Returns 0, the id that stands for no obstacle, when there is no navmesh or the cache cannot take
// the request.
NavTiles::ObstacleId NavTiles::AddBox(Vec3 center, Vec3 half, float yawDegrees) {
    if (!cache_) return 0;
    // The tile cache marks obstacles after the walkable area was shrunk by the agent radius,
    // so an obstacle is widened by it here to keep agents' bodies off it.
    const float r = settings_.agentRadius;
    float c[3] = {center.x, center.y, center.z};
    // Half sizes (2, 1, 0.5) with radius 0.5 and height 2 become (2.5, 2, 1). The added height
    // also cuts ground a little below or above the box.
    float h[3] = {half.x + r, half.y + settings_.agentHeight * 0.5f, half.z + r};
    dtObstacleRef ref = 0;
    // A turned box reaches only the tiles of a square around it 1.4 times its longest side, and
    // only the first eight of those: a long wall would be cut in part. Square to the axes (most
    // walls), it is cut as an upright box, whose tiles are exactly those it covers.
    const float quarter = yawDegrees / 90.0f;
    const float turns = std::round(quarter);
    dtStatus st;
    // Within about 0.09 degrees of a quarter turn counts as square. Odd quarters swap the sides,
    // so at 90 degrees (2.5, 2, 1) becomes (1, 2, 2.5); at 180 it stays as it was.
    if (std::fabs(quarter - turns) < 1e-3f) {
        if (static_cast<long>(turns) % 2 != 0) std::swap(h[0], h[2]);
        const float lo[3] = {c[0] - h[0], c[1] - h[1], c[2] - h[2]}, hi[3] = {c[0] + h[0], c[1] + h[1], c[2] + h[2]};
        st = cache_->addBoxObstacle(lo, hi, &ref);
    } else {
        st = cache_->addBoxObstacle(c, h, yawDegrees * Mathf::Deg2Rad, &ref);
    }
    if (dtStatusFailed(st)) return 0;
    NoteChange(ref);
    return ref;
}

void NavTiles::Remove(ObstacleId id) {
    if (!cache_ || !id) return;
    // The bounds are looked up through the id, so they are noted before the obstacle is given up.
    NoteChange(id);
    cache_->removeObstacle(id);
}

void NavTiles::NoteChange(ObstacleId id) {
    const dtTileCacheObstacle* ob = cache_->getObstacleByRef(id);
    // An outdated id finds no obstacle and leaves nothing to note.
    if (!ob) return;
    float lo[3], hi[3];
    cache_->getObstacleBounds(ob, lo, hi);
    // Least x and z, then greatest x and z; height is dropped.
    pending_.push_back({lo[0], lo[2], hi[0], hi[2]});
}

// Hands each area over once: the swap leaves settled_ empty for the next round.
std::vector<NavTiles::Area> NavTiles::TakeSettled() {
    std::vector<Area> out;
    out.swap(settled_);
    return out;
}

bool NavTiles::Update(int maxTiles) {
    // With no cache nothing is outstanding; answering true also lets Flush end.
    if (!cache_) return true;
    bool upToDate = false;
    for (int i = 0; i < maxTiles; ++i) {
        // One call rebuilds at most one tile, so maxTiles limits the work done here. The time step
        // of 0 has no effect on it.
        cache_->update(0, mesh_, &upToDate);
        if (upToDate) break;
    }
    // Every request made so far is in the tiles once the cache has nothing left to do.
    if (upToDate && !pending_.empty()) {
        settled_.insert(settled_.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
    return upToDate;
}

void NavTiles::Flush() {
    // Blocks until the queue is empty; 64 is only the size of a batch, not a limit.
    while (!Update(64)) {}
}

} // namespace eng
