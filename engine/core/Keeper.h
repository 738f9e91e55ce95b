#pragma once
#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// Where the engine keeps the one registered instance of each keeper class. It is an engine
// service, so a new engine starts with no keepers at all.
class KeeperSlots : public EngineSystem {
public:
    Ref<Component>& Slot(std::type_index type) { return slots_[type]; }

private:
    std::unordered_map<std::type_index, Ref<Component>> slots_;
};

// A keeper of one scene: others reach it through T::Instance(). The latest one registered is
// the instance; it reads as absent once its object is gone. Register in OnCreate:
//   class CarManager : public eng::Component, public eng::SceneKeeper<CarManager> {
//       void OnCreate() override { RegisterKeeper(this); }
//   };
template <class T>
class SceneKeeper {
public:
    static T* Instance() {
        if (!Engine::Exists()) return nullptr;
        return static_cast<T*>(Engine::Get().Service<KeeperSlots>().Slot(typeid(T)).Get());
    }

protected:
    static void RegisterKeeper(T* self) { Engine::Get().Service<KeeperSlots>().Slot(typeid(T)) = self; }
    bool IsInstance() const { return Instance() == static_cast<const T*>(this); }
};

// A keeper of the whole run: the first copy becomes the instance and survives scene loads; a
// later copy (a scene that holds one again) destroys itself. In OnCreate:
//   if (!ClaimKeeper(this)) return;
// and every other hook of a copy that lost starts with `if (!IsInstance()) return;`.
template <class T>
class RunKeeper {
public:
    static T* Instance() {
        if (!Engine::Exists()) return nullptr;
        return static_cast<T*>(Engine::Get().Service<KeeperSlots>().Slot(typeid(T)).Get());
    }

protected:
    // Returns whether `self` is the instance.
    static bool ClaimKeeper(T* self) {
        Ref<Component>& slot = Engine::Get().Service<KeeperSlots>().Slot(typeid(T));
        if (Component* existing = slot.Get(); existing && existing != self) {
            Engine::Get().Destroy(self->gameObject());
            return false;
        }
        slot = self;
        Engine::Get().KeepAcrossLoads(self->gameObject());
        return true;
    }
    bool IsInstance() const { return Instance() == static_cast<const T*>(this); }
};

} // namespace eng
