/*
 * Builds an object tree from the recipe, then sets its parent and placement while creation is
 * still batched.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

GameObject* Template::BuildDeferred() const {
    Engine::CreationBatch batch;
    GameObject* root = GameObject::Create(name_);
    if (build_) build_(*root);
    return root;
}

GameObject* Template::Instantiate(Vec3 position, Quat rotation, GameObject* parent) const {
    // Still open when BuildDeferred closes its own batch, so the hooks find the parent and
    // placement set.
    Engine::CreationBatch batch;
    GameObject* root = BuildDeferred();
    // The next line sets the world placement anyway.
    if (parent) root->transform().SetParent(&parent->transform(), false);
    root->transform().SetPositionAndRotation(position, rotation);
    return root;
}

GameObject* Template::Instantiate(GameObject* parent, bool worldPositionStays) const {
    Engine::CreationBatch batch;
    GameObject* root = BuildDeferred();
    if (parent) root->transform().SetParent(&parent->transform(), worldPositionStays);
    return root;
}

} // namespace eng
