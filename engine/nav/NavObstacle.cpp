/*
 * Holds a box's size and centre and has NavMesh add, place or remove its cut; changes made while
 * unregistered are only stored.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavMesh.h"

namespace eng {

void NavObstacle::SetSize(Vec3 s) {
    size_ = s;
    if (registered_) NavMesh::Get().PlaceObstacle(*this);
}

void NavObstacle::SetCenter(Vec3 c) {
    center_ = c;
    if (registered_) NavMesh::Get().PlaceObstacle(*this);
}

void NavObstacle::OnActivate() {
    NavMesh::Get().AddObstacle(*this);
}

void NavObstacle::OnDeactivate() {
    if (registered_) NavMesh::Get().RemoveObstacle(*this);
}

} // namespace eng
