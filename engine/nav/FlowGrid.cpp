/*
 * Turns the navmesh into square cells flagged walkable or not, with a height each, and answers
 * lookups on them. Build sizes the grid from the tiles' bounds and has Mark fill it; Refresh runs
 * Mark over a part and compares the flags before and after, so that fields can be mended from the
 * difference. Mark tests corners and centres against the polygons first and joins them into
 * walkable flags last. Rectangles include both ends and must lie inside the grid when handed to
 * Refresh, as CellsOf returns them.
 */
#include "engine/nav/FlowGrid.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
// The navmesh height at (x, z) inside a polygon, from the fan triangle under it.
float HeightIn(const float* verts, int n, float x, float z) {
    const float p[3] = {x, 0, z};
    for (int i = 1; i + 1 < n; ++i) {
        float h = 0;
        if (dtClosestHeightPointTriangle(p, verts, &verts[i * 3], &verts[(i + 1) * 3], h)) return h;
    }
    // No triangle took the point, as rounding on an edge can cause, so the first corner's height
    // stands in.
    return verts[1];
}
} // namespace

bool FlowGrid::Build(const dtNavMesh& mesh, float cellSize) {
    float lo[3] = {std::numeric_limits<float>::max(), 0, std::numeric_limits<float>::max()};
    float hi[3] = {-std::numeric_limits<float>::max(), 0, -std::numeric_limits<float>::max()};
    bool any = false;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* t = mesh.getTile(i);
        if (!t || !t->header || t->header->polyCount == 0) continue;
        any = true;
        dtVmin(lo, t->header->bmin);
        dtVmax(hi, t->header->bmax);
    }
    // Cleared before the tiles are judged, so built() answers false after a mesh without any.
    width_ = height_ = 0;
    if (!any) return false;
    cell_ = std::max(cellSize, 0.05f);
    inv_ = 1 / cell_;
    // Cells line up with whole multiples of their size, so refreshed areas match built ones.
    minX_ = std::floor(lo[0] / cell_) * cell_;
    minZ_ = std::floor(lo[2] / cell_) * cell_;
    // The extra cell keeps the far edge inside the grid: with cells of 0.5, a minimum of 0.3
    // starts the grid at 0 and a maximum of 10 gives 20 + 1 cells.
    width_ = static_cast<int>(std::ceil((hi[0] - minX_) / cell_)) + 1;
    height_ = static_cast<int>(std::ceil((hi[2] - minZ_) / cell_)) + 1;
    const size_t cells = static_cast<size_t>(width_) * height_;
    walk_.assign(cells, 0);
    centerOn_.assign(cells, 0);
    cornerOn_.assign(static_cast<size_t>(width_ + 1) * (height_ + 1), 0);
    y_.assign(cells, 0);
    Mark(mesh, {0, 0, width_ - 1, height_ - 1});
    return true;
}

std::vector<int> FlowGrid::Refresh(const dtNavMesh& mesh, Rect a) {
    std::vector<int> changed;
    if (!built() || a.x1 < a.x0 || a.z1 < a.z0) return changed;
    std::vector<unsigned char> before;
    for (int z = a.z0; z <= a.z1; ++z)
        for (int x = a.x0; x <= a.x1; ++x) before.push_back(walk_[z * width_ + x]);
    Mark(mesh, a);
    // Both loops walk the rectangle in the same order, so k pairs each cell with its old flag.
    // Only flags are compared: a cell whose height alone changed is not reported.
    size_t k = 0;
    for (int z = a.z0; z <= a.z1; ++z)
        for (int x = a.x0; x <= a.x1; ++x)
            if (walk_[z * width_ + x] != before[k++]) changed.push_back(z * width_ + x);
    return changed;
}

void FlowGrid::Mark(const dtNavMesh& mesh, Rect a) {
    const int cw = width_ + 1;
    for (int z = a.z0; z <= a.z1; ++z)
        for (int x = a.x0; x <= a.x1; ++x) centerOn_[z * width_ + x] = 0;
    for (int z = a.z0; z <= a.z1 + 1; ++z)
        for (int x = a.x0; x <= a.x1 + 1; ++x) cornerOn_[z * cw + x] = 0;
    const float ax0 = minX_ + a.x0 * cell_, az0 = minZ_ + a.z0 * cell_;
    const float ax1 = minX_ + (a.x1 + 1) * cell_, az1 = minZ_ + (a.z1 + 1) * cell_;
    float verts[DT_VERTS_PER_POLYGON * 3];
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* t = mesh.getTile(i);
        if (!t || !t->header) continue;
        const dtMeshHeader& h = *t->header;
        // Touching counts as overlap, since the rectangle's outer corners lie right on its border.
        if (h.bmax[0] < ax0 || h.bmin[0] > ax1 || h.bmax[2] < az0 || h.bmin[2] > az1) continue;
        for (int p = 0; p < h.polyCount; ++p) {
            const dtPoly& poly = t->polys[p];
            // Off-mesh connections are links between two points and cover no ground.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            const int n = poly.vertCount;
            float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
            float hi[2] = {-lo[0], -lo[1]};
            for (int v = 0; v < n; ++v) {
                dtVcopy(&verts[v * 3], &t->verts[poly.verts[v] * 3]);
                lo[0] = std::min(lo[0], verts[v * 3]);
                hi[0] = std::max(hi[0], verts[v * 3]);
                lo[1] = std::min(lo[1], verts[v * 3 + 2]);
                hi[1] = std::max(hi[1], verts[v * 3 + 2]);
            }
            // Corners inside the polygon (corner (x, z) stands at minX + x * cell).
            const int x0 = std::max(a.x0, static_cast<int>(std::ceil((lo[0] - minX_) / cell_)));
            const int x1 = std::min(a.x1 + 1, static_cast<int>(std::floor((hi[0] - minX_) / cell_)));
            const int z0 = std::max(a.z0, static_cast<int>(std::ceil((lo[1] - minZ_) / cell_)));
            const int z1 = std::min(a.z1 + 1, static_cast<int>(std::floor((hi[1] - minZ_) / cell_)));
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) {
                    const float pt[3] = {minX_ + x * cell_, 0, minZ_ + z * cell_};
                    if (!cornerOn_[z * cw + x] && dtPointInPolygon(pt, verts, n)) cornerOn_[z * cw + x] = 1;
                }
            // Centres.
            const int cx0 = std::max(a.x0, static_cast<int>(std::ceil((lo[0] - minX_) / cell_ - 0.5f)));
            // Centres lie half a cell in, hence the 0.5. With cells of 0.5, a polygon starting 1.2
            // from the grid's minimum first holds column ceil(1.9) = 2, whose centre is at 1.25.
            const int cx1 = std::min(a.x1, static_cast<int>(std::floor((hi[0] - minX_) / cell_ - 0.5f)));
            const int cz0 = std::max(a.z0, static_cast<int>(std::ceil((lo[1] - minZ_) / cell_ - 0.5f)));
            const int cz1 = std::min(a.z1, static_cast<int>(std::floor((hi[1] - minZ_) / cell_ - 0.5f)));
            for (int z = cz0; z <= cz1; ++z)
                for (int x = cx0; x <= cx1; ++x) {
                    const int c = z * width_ + x;
                    const float pt[3] = {minX_ + (x + 0.5f) * cell_, 0, minZ_ + (z + 0.5f) * cell_};
                    // The first polygon found over a centre sets its height; later ones are
                    // skipped.
                    if (centerOn_[c] || !dtPointInPolygon(pt, verts, n)) continue;
                    centerOn_[c] = 1;
                    y_[c] = HeightIn(verts, n, pt[0], pt[2]);
                }
        }
    }
    // Runs after all tiles, because a cell's centre and corners may lie on polygons of different
    // tiles.
    for (int z = a.z0; z <= a.z1; ++z)
        for (int x = a.x0; x <= a.x1; ++x) {
            const int c = z * width_ + x, k = z * cw + x;
            walk_[c] = centerOn_[c] && cornerOn_[k] && cornerOn_[k + 1] && cornerOn_[k + cw] && cornerOn_[k + cw + 1];
        }
}

// An area wholly off the grid comes out with its end before its start, which Refresh takes as
// empty: below the grid's minimum x0 is 0 and x1 negative.
FlowGrid::Rect FlowGrid::CellsOf(float x0, float z0, float x1, float z1) const {
    Rect r;
    r.x0 = std::max(0, static_cast<int>(std::floor((x0 - minX_) / cell_)));
    r.z0 = std::max(0, static_cast<int>(std::floor((z0 - minZ_) / cell_)));
    r.x1 = std::min(width_ - 1, static_cast<int>(std::floor((x1 - minX_) / cell_)));
    r.z1 = std::min(height_ - 1, static_cast<int>(std::floor((z1 - minZ_) / cell_)));
    return r;
}

int FlowGrid::NearestWalkable(float x, float z, float range) const {
    if (!built()) return -1;
    // A point off the grid starts from the nearest edge cell, while distances are still measured
    // from the point itself.
    const int cx = std::clamp(static_cast<int>(std::floor((x - minX_) / cell_)), 0, width_ - 1);
    const int cz = std::clamp(static_cast<int>(std::floor((z - minZ_) / cell_)), 0, height_ - 1);
    const int rings = static_cast<int>(std::ceil(range / cell_)) + 1;
    int best = -1;
    // Starting at the squared range lets one comparison enforce the range too; ties keep the
    // centre found first.
    float bestD = range * range;
    auto consider = [&](int gx, int gz) {
        if (gx < 0 || gz < 0 || gx >= width_ || gz >= height_) return;
        const int c = gz * width_ + gx;
        if (!walk_[c]) return;
        const float dx = CenterX(c) - x, dz = CenterZ(c) - z, d = dx * dx + dz * dz;
        if (d < bestD) bestD = d, best = c;
    };
    // Ring by ring outwards; a ring farther than the best found cannot hold a nearer centre.
    for (int r = 0; r <= rings; ++r) {
        // Centres in ring r lie at least r - 0.5 cells away, so this stops slightly late rather
        // than early.
        if (best >= 0 && (r - 1) * cell_ > std::sqrt(bestD)) break;
        for (int i = -r; i <= r; ++i) {
            consider(cx + i, cz - r);
            if (r > 0) consider(cx + i, cz + r);
            // The ring's corners were already covered by its two rows.
            if (i != -r && i != r) {
                consider(cx - r, cz + i);
                consider(cx + r, cz + i);
            }
        }
    }
    return best;
}

} // namespace eng
