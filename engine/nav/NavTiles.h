#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/nav/NavMeshSettings.h"

class dtNavMesh;
class dtTileCache;

namespace eng {

// A tiled navmesh with a tile cache: built once from walkable triangles, then obstacles can be
// put in and taken out while it runs; each Update rebuilds the tiles they touched. It knows
// nothing of scene objects, so the benchmark can use it beside raw Detour.
class NavTiles {
public:
    using ObstacleId = unsigned int;
    // A rectangle of the ground plane (x, z).
    struct Area {
        float minX, minZ, maxX, maxZ;
    };

    NavTiles();
    ~NavTiles();
    NavTiles(const NavTiles&) = delete;
    NavTiles& operator=(const NavTiles&) = delete;

    // `vertices` as x, y, z triples; `triangles` as index triples wound so their normal points up.
    // False (and logged) when nothing walkable comes out.
    bool Build(const std::vector<float>& vertices, const std::vector<int>& triangles, const NavMeshSettings& s);
    bool built() const { return mesh_ != nullptr; }
    dtNavMesh* navMesh() const { return mesh_; }
    const NavMeshSettings& settings() const { return settings_; }

    // A box turned about the vertical axis by `yawDegrees`; 0 when the queue is full for now.
    ObstacleId AddBox(Vec3 center, Vec3 halfExtents, float yawDegrees);
    void Remove(ObstacleId id);
    // Rebuilds up to `maxTiles` touched tiles; true when nothing is left to rebuild.
    bool Update(int maxTiles);
    // Rebuilds until up to date.
    void Flush();
    // The ground under obstacles that came or went, once their tiles are rebuilt; each area is
    // handed out once.
    std::vector<Area> TakeSettled();

private:
    struct Impl;
    void Clear();
    bool BuildTileLayers(int tx, int ty, const std::vector<float>& vertices, const std::vector<int>& triangles);
    void NoteChange(ObstacleId id);

    std::unique_ptr<Impl> impl_;
    NavMeshSettings settings_;
    dtNavMesh* mesh_ = nullptr;
    dtTileCache* cache_ = nullptr;
    std::vector<Area> pending_; // waiting for their tiles
    std::vector<Area> settled_;
};

} // namespace eng
