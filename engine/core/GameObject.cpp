/*
 * Builds scene objects, hands them to the engine, and carries activity changes down the tree. The
 * engine takes ownership in Create, while the object owns its components through Attach. SetActive
 * and a change of parent both end in RefreshActive, which works out the effective flag again and
 * runs hooks only when it changed.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* raw = owned.get();
    Engine::Get().Register(std::move(owned));
    if (parent) {
        raw->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&raw->transform_);
        // A new object's own flag is on and it has no components yet, so it simply takes its
        // parent's state and no hooks need to run.
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    componentHooks_ |= raw->hooks_;
    components_.push_back(std::move(c));
    Engine::Get().OnComponentAttached(raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::OnParentChanged() {
    Ref<GameObject> self(this);
    // Index loop: a hook may add components to this object while we walk it.
    for (size_t i = 0; i < components_.size() && self; ++i) components_[i]->OnTransformParentChanged();
    if (self) RefreshActive();
}

void GameObject::RefreshActive() {
    GameObject* p = parent();
    bool now = activeSelf_ && (!p || p->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    // Stored before any hook runs, so a refresh started from a hook with the same outcome stops at
    // the check above instead of repeating the pass.
    activeInHierarchy_ = now;
    Ref<GameObject> self(this);
    Engine& engine = Engine::Get();
    // Index loops: a hook may add components to this object while we walk it.
    for (size_t i = 0; i < components_.size() && self; ++i) {
        Component* c = components_[i].get();
        if (now) {
            if (engine.batchDepth_ > 0)
                engine.pendingCreation_.push_back(c);
            else {
                if (!c->created_) c->RunCreate();
                // The creation hook may have disabled the component or deactivated the object, so
                // both flags are read again.
                if (c->enabled_ && activeInHierarchy_) c->RunActivate();
            }
        } else {
            c->RunDeactivate();
            c->StopAllRoutines();
        }
    }
    if (!self) return;
    // Hooks may destroy or move children, so the walk uses a copied list of Refs and skips a child
    // that is gone or has another parent by its turn.
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : transform_.children_) kids.emplace_back(&t->gameObject());
    for (auto& k : kids)
        if (GameObject* g = k.Get(); g && g->parent() == this) g->RefreshActive();
}

} // namespace eng
