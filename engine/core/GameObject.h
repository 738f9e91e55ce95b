/*
 * Holds one node of the scene tree: its identity, its own and effective active flags, its
 * transform and the components it owns. The tree itself lives in the transforms, so parent and
 * subtree lookups go through transform_ and come back to the object. AddComponent prepares a
 * component and hands it to Attach, while the GetComponent family searches by type on this object,
 * down its subtree or up its parents. The pointers these return are borrowed; ownership stays with
 * the object.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

// Only declared here, which is why the destructor is defined in the .cpp: destroying the owned
// components needs the full class.
class Component;

// A scene object: name, tag, layer, active flag, transform and components.
class GameObject final : public Object {
public:
    // Makes an object in the running scene, under `parent` when one is given.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return transform_.parent() ? &transform_.parent()->gameObject() : nullptr; }

    // The object's own switch; it can be on while the object is inactive because of a parent.
    bool activeSelf() const { return activeSelf_; }
    // The own switch combined with the parent's effective state, stored rather than worked out on
    // each call.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Destruction is requested now and happens at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }
    bool keptAcrossLoads() const { return keep_; }

    // Adds a component; `init` sets its fields before its creation hook runs.
    template <class T>
    T* AddComponent(const std::function<void(T&)>& init = {}) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        // The type id and the hook mask come from T, which is known only here. Attach sees a plain
        // Component and reads the mask from it, so both are set before the hand-over.
        raw->typeId_ = ComponentType::IdOf<T>();
        raw->hooks_ = FrameHooks::Of<T>();
        if (init) init(*raw);
        Attach(std::move(owned));
        return raw;
    }
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The hooks (FrameHooks) any component it was ever given overrides.
    uint8_t componentHooks() const { return componentHooks_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> c);
    void OnParentChanged();
    void RefreshActive();
    template <class T, class F>
    void VisitSubtree(bool includeInactive, F&& f) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool dead_ = false; // hooks done; deleted by the next sweep
    bool keep_ = false;
    // Attach ORs each new component's mask in: one with kUpdate (1) and one with kTriggerStay (8)
    // make 9.
    uint8_t componentHooks_ = 0;
    Transform transform_;
    // Declared last, so it is destroyed first: the name and the transform still exist while the
    // components' destructors run.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::GetComponent() const {
    // Components sit in the order they were attached, so the earliest match wins.
    for (auto& c : components_)
        if (T* t = ComponentType::Cast<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (T* t = ComponentType::Cast<T>(c.get())) out.push_back(t);
    return out;
}

// Calls f on this object, then on each child's subtree in turn. With A holding B and D, and B
// holding C, the order is A, B, C, D.
template <class T, class F>
void GameObject::VisitSubtree(bool includeInactive, F&& f) const {
    // An inactive object hides its whole subtree, so a search that starts at one finds nothing
    // unless includeInactive is set.
    if (!includeInactive && !activeInHierarchy_) return;
    f(*this);
    for (Transform* child : transform_.children()) child->gameObject().VisitSubtree<T>(includeInactive, f);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree<T>(includeInactive, [&](const GameObject& g) {
        // The walk has no early exit, so later objects are passed over here and the first match in
        // visiting order is kept.
        if (!found) found = g.GetComponent<T>();
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitSubtree<T>(includeInactive, [&](const GameObject& g) {
        for (T* t : g.GetComponents<T>()) out.push_back(t);
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    // Starts with this object itself and takes no account of active flags; the nearest match wins.
    for (const GameObject* g = this; g; g = g->parent())
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
}

} // namespace eng
