#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene3d/PrimitiveRenderer.h"

namespace eng {

// The unit primitives as triangle lists (position and normal per vertex), wound so that each
// face's normal points out of the shape. Made on the CPU; the world pass uploads them once.
struct WorldMesh {
    std::vector<float> vertices; // x, y, z, nx, ny, nz
    std::vector<uint32_t> indices;
};

class WorldMeshes {
public:
    static constexpr int kShapeCount = 6;
    static WorldMesh Make(PrimitiveShape shape);

private:
    static WorldMesh Box();
    static WorldMesh Plane();
    static WorldMesh Sphere();
    static WorldMesh Cylinder();
    static WorldMesh Capsule();
    static WorldMesh Torus();
};

} // namespace eng
