#pragma once
#include <cstdint>
#include <type_traits>

namespace eng {

class Collider;
class Component;

// Which per-frame hooks a component class overrides, worked out when the class is compiled, so
// the engine visits each hook's own list of components instead of calling an empty hook on every
// live component, and the physics tells a trigger's stay only to objects with a component that
// hears it (thousands of walkers stand in gun ranges every step, and none of theirs does). A hook no class below
// `Component` declares is named as Component's own; an override is named as its class's, or cannot be named from here
// at all when that class declares it protected or private: either way the class has a hook of its own. (Taking a class
// for one that overrides costs a call; the other way round would lose one, and cannot happen.)
class FrameHooks {
public:
    enum Hook : uint8_t {
        kUpdate = 1,
        kLateUpdate = 2,
        kFixedStep = 4,
        kTriggerStay = 8,
        kAll = kUpdate | kLateUpdate | kFixedStep | kTriggerStay
    };

    template <class T>
    static constexpr uint8_t Of() {
        return (OverridesUpdate<T>() ? kUpdate : 0) | (OverridesLateUpdate<T>() ? kLateUpdate : 0) |
               (OverridesFixedStep<T>() ? kFixedStep : 0) | (OverridesTriggerStay<T>() ? kTriggerStay : 0);
    }

private:
    using Inherited = void (Component::*)();
    using InheritedContact = void (Component::*)(Collider&);

    template <class T>
    static constexpr bool OverridesUpdate() {
        if constexpr (requires { &T::OnUpdate; })
            return !std::is_same_v<decltype(&T::OnUpdate), Inherited>;
        else
            return true;
    }
    template <class T>
    static constexpr bool OverridesLateUpdate() {
        if constexpr (requires { &T::OnLateUpdate; })
            return !std::is_same_v<decltype(&T::OnLateUpdate), Inherited>;
        else
            return true;
    }
    template <class T>
    static constexpr bool OverridesFixedStep() {
        if constexpr (requires { &T::OnFixedStep; })
            return !std::is_same_v<decltype(&T::OnFixedStep), Inherited>;
        else
            return true;
    }
    template <class T>
    static constexpr bool OverridesTriggerStay() {
        if constexpr (requires { &T::OnTriggerStay; })
            return !std::is_same_v<decltype(&T::OnTriggerStay), InheritedContact>;
        else
            return true;
    }
};

} // namespace eng
