#include "engine/nav/NavSurface.h"

#include "engine/nav/NavMesh.h"

namespace eng {

void NavSurface::TopCorners(Vec3 out[4]) const {
    const float x = size_.x * 0.5f, y = size_.y * 0.5f, z = size_.z * 0.5f;
    // (x0,z0), (x0,z1), (x1,z1), (x1,z0): Recast only takes faces wound this way as floor.
    const Vec3 local[4] = {{-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}};
    for (int i = 0; i < 4; ++i) out[i] = transform().TransformPoint(local[i]);
}

void NavSurface::OnActivate() {
    NavMesh& nav = NavMesh::Get();
    nav.surfaces_.push_back(this);
    nav.SurfacesChanged();
}

void NavSurface::OnDeactivate() {
    NavMesh& nav = NavMesh::Get();
    std::erase(nav.surfaces_, this);
    nav.SurfacesChanged();
}

} // namespace eng
