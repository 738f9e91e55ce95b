/*
 * Builds each shape from vertices that carry their own normals, then joins them into triangles by
 * index. Curved shapes describe a surface as a function of (u, v), which Grid samples; flat parts
 * use Quad and Disc. All triangles pass through Triangle, which settles their winding from the
 * normals, so a generator has to get its normals right but not its corner order.
 */
#include "engine/render/WorldMeshes.h"

#include <cmath>
#include <functional>

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"

namespace eng {

namespace {
// One segment spans 30 degrees. Keep this a multiple of 4: Capsule needs an even number of rings,
// kSegments / 2, to have a row on the equator.
constexpr int kSegments = 12;

struct Builder {
    WorldMesh mesh;
    // Returns the new vertex's index; a vertex takes six floats, so 18 floats in the array make
    // the last index 2.
    uint32_t Vertex(Vec3 p, Vec3 n) {
        mesh.vertices.insert(mesh.vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
        return static_cast<uint32_t>(mesh.vertices.size() / 6 - 1);
    }
    Vec3 At(uint32_t i) const { return {mesh.vertices[i * 6], mesh.vertices[i * 6 + 1], mesh.vertices[i * 6 + 2]}; }
    Vec3 NormalAt(uint32_t i) const {
        return {mesh.vertices[i * 6 + 3], mesh.vertices[i * 6 + 4], mesh.vertices[i * 6 + 5]};
    }
    // Winds the triangle so its face normal agrees with its vertices' normals: no shape can be
    // inside out whatever order its generator visits the corners in.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        Vec3 face = Vec3::Cross(At(b) - At(a), At(c) - At(a));
        if (face.SqrLength() < 1e-14f) return; // degenerate at a pole
        // The cross product points to the side from which the corners run anticlockwise. If that
        // is against the summed normals, swapping two corners turns the triangle over.
        if (Vec3::Dot(face, NormalAt(a) + NormalAt(b) + NormalAt(c)) < 0) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    // The corners must go around the edge, in either direction; the shared diagonal is a to c.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // A surface over a (u, v) grid, both in 0..1.
    void Grid(int nu, int nv, const std::function<void(float, float, Vec3&, Vec3&)>& at) {
        // Indices count from here, so a grid can be added to a mesh that already has vertices.
        uint32_t first = static_cast<uint32_t>(mesh.vertices.size() / 6);
        // Both ends are included, so 12 x 6 cells take 13 x 7 = 91 vertices. On a closed shape the
        // last column lies on the first.
        for (int j = 0; j <= nv; ++j)
            for (int i = 0; i <= nu; ++i) {
                Vec3 p, n;
                at(static_cast<float>(i) / nu, static_cast<float>(j) / nv, p, n);
                Vertex(p, n);
            }
        auto idx = [&](int i, int j) { return first + static_cast<uint32_t>(j * (nu + 1) + i); };
        for (int j = 0; j < nv; ++j)
            for (int i = 0; i < nu; ++i) Quad(idx(i, j), idx(i + 1, j), idx(i + 1, j + 1), idx(i, j + 1));
    }
    // A flat disc facing along `normal` (up or down) at height y.
    void Disc(float y, float radius, Vec3 normal) {
        // The disc has vertices of its own even where it meets a tube, because the normals differ
        // there and the edge should look sharp.
        uint32_t center = Vertex({0, y, 0}, normal);
        uint32_t first = static_cast<uint32_t>(mesh.vertices.size() / 6);
        for (int i = 0; i <= kSegments; ++i) {
            float a = 2 * Mathf::PI * i / kSegments;
            Vertex({radius * std::cos(a), y, radius * std::sin(a)}, normal);
        }
        for (int i = 0; i < kSegments; ++i) Triangle(center, first + i, first + i + 1);
    }
};

Vec3 Around(float angle, float radius, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}
} // namespace

WorldMesh WorldMeshes::Make(PrimitiveShape shape) {
    switch (shape) {
    case PrimitiveShape::Box: return Box();
    case PrimitiveShape::Sphere: return Sphere();
    case PrimitiveShape::Cylinder: return Cylinder();
    case PrimitiveShape::Capsule: return Capsule();
    case PrimitiveShape::Plane: return Plane();
    case PrimitiveShape::Torus: return Torus();
    }
    // Reached for a number outside the enum, which gives a box.
    return Box();
}

WorldMesh WorldMeshes::Box() {
    Builder b;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a)
        for (float sign : {-1.0f, 1.0f}) {
            // For the +x side, n is (1, 0, 0), c is (0.5, 0, 0), and u and v are half a unit along
            // y and z. Each side has four vertices of its own, so its normals stay flat.
            Vec3 n = axes[a] * sign, u = axes[(a + 1) % 3] * 0.5f, v = axes[(a + 2) % 3] * 0.5f, c = n * 0.5f;
            b.Quad(b.Vertex(c - u - v, n), b.Vertex(c + u - v, n), b.Vertex(c + u + v, n), b.Vertex(c - u + v, n));
        }
    return b.mesh;
}

WorldMesh WorldMeshes::Plane() {
    Builder b;
    Vec3 n{0, 1, 0};
    // In this order the corners wind downwards, so Triangle swaps them to face up. The plane has
    // one side and cannot be seen from below when back faces are culled.
    b.Quad(b.Vertex({-0.5f, 0, -0.5f}, n), b.Vertex({0.5f, 0, -0.5f}, n), b.Vertex({0.5f, 0, 0.5f}, n),
           b.Vertex({-0.5f, 0, 0.5f}, n));
    return b.mesh;
}

WorldMesh WorldMeshes::Sphere() {
    Builder b;
    b.Grid(kSegments, kSegments / 2, [](float u, float v, Vec3& p, Vec3& n) {
        // v runs from the south pole to the north pole and u once around. The vertices of a pole
        // row share one point, and Triangle drops the empty triangles there.
        float lat = Mathf::PI * (v - 0.5f), lon = 2 * Mathf::PI * u;
        n = Around(lon, std::cos(lat), std::sin(lat));
        p = n * 0.5f;
    });
    return b.mesh;
}

WorldMesh WorldMeshes::Cylinder() {
    Builder b;
    // One band is enough, as the side is straight from bottom to top; its normals stay horizontal.
    b.Grid(kSegments, 1, [](float u, float v, Vec3& p, Vec3& n) {
        float a = 2 * Mathf::PI * u;
        n = Around(a, 1, 0);
        p = Around(a, 0.5f, v - 0.5f);
    });
    b.Disc(0.5f, 0.5f, {0, 1, 0});
    b.Disc(-0.5f, 0.5f, {0, -1, 0});
    return b.mesh;
}

WorldMesh WorldMeshes::Capsule() {
    Builder b;
    // A sphere cut at its equator, the halves pushed half a unit apart, joined by a tube.
    const int rings = kSegments / 2;
    b.Grid(kSegments, rings + 1, [&](float u, float v, Vec3& p, Vec3& n) {
        // Recovers the whole row number from v, where truncation could land one row too low.
        int j = static_cast<int>(std::lround(v * (rings + 1)));
        // With 6 rings there are 8 rows: rows 3 and 4 both give k = 3, latitude 0, but are moved
        // to y = -0.5 and y = 0.5. The band between them is the tube, and the whole shape is 2
        // units high.
        int k = j <= rings / 2 ? j : j - 1; // the extra row repeats the equator
        float lat = Mathf::PI * (static_cast<float>(k) / rings - 0.5f), lon = 2 * Mathf::PI * u;
        n = Around(lon, std::cos(lat), std::sin(lat));
        p = n * 0.5f + Vec3{0, j <= rings / 2 ? -0.5f : 0.5f, 0};
    });
    return b.mesh;
}

WorldMesh WorldMeshes::Torus() {
    Builder b;
    const float major = 0.35f, minor = 0.15f;
    b.Grid(kSegments, kSegments / 2, [&](float u, float v, Vec3& p, Vec3& n) {
        // a goes around the y axis and t around the tube. The outer edge lies at 0.35 + 0.15 = 0.5
        // and the hole's edge at 0.35 - 0.15 = 0.2.
        float a = 2 * Mathf::PI * u, t = 2 * Mathf::PI * v;
        Vec3 ring = Around(a, 1, 0);
        n = ring * std::cos(t) + Vec3{0, std::sin(t), 0};
        p = ring * major + n * minor;
    });
    return b.mesh;
}

} // namespace eng
