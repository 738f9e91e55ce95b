#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ComponentType.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a scene object. The engine calls the lifecycle hooks in this order:
// OnCreate (once, when the object is first active), OnActivate, OnFirstFrame (once, before the
// first OnUpdate), OnUpdate / OnLateUpdate / OnFixedStep every frame while active and enabled,
// OnDeactivate, and OnDestroyed (once, at the end of the frame it was destroyed in).
class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return active_; }
    // The component's class name without namespaces, as shown in state dumps.
    std::string TypeName() const;

    template <class T>
    T* GetComponent() const;

    // Timed routines run until they end, are stopped, the component is destroyed, or its object
    // is deactivated. The routine runs up to its first wait inside this call.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // State dumps: fields of this component under its type name in its object's entry, and
    // top-level sections (a board, balances) in the dump's root object.
    virtual void DumpState(nlohmann::json& /*self*/) const {}
    virtual void DumpSections(nlohmann::json& /*root*/) const {}

    // Physics contacts, delivered after the physics step.
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}
    virtual void OnCollisionBegin(const Collision& /*collision*/) {}

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnActivate() {}
    virtual void OnFirstFrame() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedStep() {}
    virtual void OnDeactivate() {}
    virtual void OnDestroyed() {}
    // The object's transform was given another parent.
    virtual void OnTransformParentChanged() {}

    // Listens to `event` (an Event or a RunEvent) with a member function of this component until
    // the component is next deactivated: disabled, its object leaving the active hierarchy, or
    // destroyed, which deactivates it first. The listener then ends itself, just before
    // OnDeactivate, so a component that listens while it is active subscribes in OnActivate and
    // removes nothing by hand. An event gone before then is simply not asked. Asked while the
    // component is not active (in OnCreate, OnDeactivate), it listens to nothing and says so.
    template <class E, class C, class R, class... A>
    void ListenWhileActive(E& event, R (C::*method)(A...)) {
        if (!MayListen()) return;
        C* self = static_cast<C*>(this);
        event.Add(self, method);
        listening_.push_back(event.Remover(self, method));
    }

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentType;
    friend class FrameHooks;

    void RunCreate();
    void RunActivate();
    void RunDeactivate();
    bool MayListen() const;
    void EndListening();

    GameObject* owner_ = nullptr;
    // How to end each listener ListenWhileActive added since the last activation.
    std::vector<std::function<void()>> listening_;
    // The class it was made as (ComponentType's number), set when it is added to an object.
    int typeId_ = -1;
    // The per-frame hooks its class overrides (FrameHooks), set with the class number.
    uint8_t hooks_ = FrameHooks::kAll;
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    bool dead_ = false;
};

} // namespace eng

#include "engine/core/GameObject.h"

namespace eng {
template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

template <class T>
T* ComponentType::Cast(Component* c) {
    using U = std::remove_cv_t<T>;
    if (!c) return nullptr;
    if constexpr (std::is_same_v<U, Component>) {
        return c;
    } else {
        const int wanted = IdOf<U>();
        const int made = c->typeId_;
        if constexpr (std::is_base_of_v<Component, U>)
            if (made == wanted) return static_cast<U*>(c);
        switch (Known(wanted, made)) {
        case kNo: return nullptr;
        case kYes:
            // A class that is not a component (a handler interface) is reached across the tree.
            if constexpr (std::is_base_of_v<Component, U>)
                return static_cast<U*>(c);
            else
                return dynamic_cast<U*>(c);
        case kUnknown: break;
        }
        U* t = dynamic_cast<U*>(c);
        Remember(wanted, made, t != nullptr);
        return t;
    }
}
} // namespace eng
