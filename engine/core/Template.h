#pragma once
#include <functional>
#include <string>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

class GameObject;

// A named recipe that builds an object hierarchy with its fields set. The root object is made
// by the copy and handed to the recipe, which adds components and children to it.
class Template {
public:
    using Build = std::function<void(GameObject& root)>;
    Template(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }

    // Copies the template into the scene. The whole hierarchy is built before any creation hook
    // runs; then creation and activation run for it, inside this call.
    GameObject* Instantiate(Vec3 position, Quat rotation, GameObject* parent = nullptr) const;
    // Under a parent: the template's own placement becomes local to the parent, or stays in
    // world space when asked.
    GameObject* Instantiate(GameObject* parent = nullptr, bool worldPositionStays = false) const;

private:
    GameObject* BuildDeferred() const;
    std::string name_;
    Build build_;
};

} // namespace eng
