#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace eng {

class Component;
class EngineSystem;
class GameObject;

// How much of each object a state dump writes: everything (tag, layer, components and their
// state), or only its name and position, which is what a player sees of it and far cheaper to
// write. The sections are the same in both.
enum class DumpDetail { Full, NamesAndPositions };

// Owns the running scene and drives the frame. One exists at a time; the executable makes one,
// and so does every test fixture. Frame order is written in docs/engine.md.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Exists() { return current_ != nullptr; }
    // The first id a service of this engine hands to a routine or tween handle: every engine of
    // the process starts from its own, so a handle kept from an earlier engine finds nothing.
    uint64_t FirstHandleId() const { return (serial_ << 32) + 1; }

    // Runs one frame of `unscaledDelta` real seconds.
    void Step(float unscaledDelta);
    // Runs frames of 1/60 s; a convenience for tests and headless runs.
    void StepFrames(int frames, float dt = 1.0f / 60.0f);
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);

    // Systems run in the order of their rows (SystemOrder), whenever they were added.
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    // A system the engine owns (physics, navigation, tweens, input, the run's clocks and
    // tables): made and added on the first ask, kept until the engine shuts down, and destroyed
    // only after every scene object is gone. Everything a run keeps lives in one, so a new
    // engine is a new run.
    template <class T>
    T& Service();
    // The service when it has been made, else null; asking never makes one.
    template <class T>
    T* FindService() const;
    SceneManager& scenes() { return scenes_; }

    // Lookups over the running scene, in creation order.
    GameObject* Find(std::string_view name) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> FindAll() const;
    template <class T>
    T* FindFirst() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Requests destruction at the end of this frame, or `delay` game seconds from now.
    void Destroy(GameObject* object, float delay = 0);
    void Destroy(Component* component);
    // Marks a root object to survive scene loads (a child's root is marked instead).
    void KeepAcrossLoads(GameObject* object);
    // Destroys every object now, kept ones too; shutting down and tests use it.
    void DestroyAllNow();

    // While one lives, creation hooks of new objects and components wait; when the outermost
    // ends, creation and activation run for all of them in the order they were made.
    class CreationBatch {
    public:
        CreationBatch();
        ~CreationBatch();
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;
    };

    void DumpState(nlohmann::json& out, DumpDetail detail = DumpDetail::Full) const;

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    void Register(std::unique_ptr<GameObject> object);
    void OnComponentAttached(Component* c);
    void ScheduleFirstFrame(Component* c);
    void FlushCreations();
    void RunFixedSteps();
    void RunFirstFrames();
    template <class F>
    static void ForEachLive(const std::vector<Component*>& list, F&& f);
    void ProcessDelayedDestroys();
    void DestroyPending();
    void DestroyObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void SweepDead();
    void UnloadSceneObjects();
    static nlohmann::json NameAndPosition(const GameObject& o);
    // An object's tag, layer, component names and component states, into its dump entry.
    static void DumpObjectDetail(const GameObject& o, nlohmann::json& entry, nlohmann::json& out);

    // Each service type gets a slot number the first time it is asked for, in any engine.
    static size_t NextServiceSlot();
    template <class T>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }
    EngineSystem* AddService(size_t slot, std::unique_ptr<EngineSystem> service);

    static Engine* current_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // The live ones whose class has that hook of its own (FrameHooks), in creation order.
    std::vector<Component*> updates_, lateUpdates_, fixedSteps_;
    std::vector<Ref<Component>> firstFrames_;
    std::vector<Ref<Component>> pendingCreation_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct Delayed {
        Ref<GameObject> object;
        double at;
    };
    std::vector<Delayed> delayed_;
    std::vector<EngineSystem*> systems_;
    // In the order they were made; `serviceSlots_` finds them by slot.
    std::vector<std::unique_ptr<EngineSystem>> services_;
    std::vector<EngineSystem*> serviceSlots_;
    SceneManager scenes_;
    uint64_t serial_;
    double fixedAccumulator_ = 0;
    int batchDepth_ = 0;
};

} // namespace eng

#include "engine/core/Component.h"

namespace eng {

template <class T>
std::vector<T*> Engine::FindAll() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (c->isActiveAndEnabled())
            if (T* t = ComponentType::Cast<T>(c)) out.push_back(t);
    return out;
}

template <class T>
T& Engine::Service() {
    const size_t slot = ServiceSlot<T>();
    if (slot < serviceSlots_.size() && serviceSlots_[slot]) return *static_cast<T*>(serviceSlots_[slot]);
    return *static_cast<T*>(AddService(slot, std::make_unique<T>()));
}

template <class T>
T* Engine::FindService() const {
    const size_t slot = ServiceSlot<T>();
    return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
}

template <class T>
T* Engine::FindFirst() const {
    for (Component* c : components_)
        if (c->isActiveAndEnabled())
            if (T* t = ComponentType::Cast<T>(c)) return t;
    return nullptr;
}

// Short forms the game code uses everywhere.
inline void Destroy(GameObject* object, float delay = 0) {
    Engine::Get().Destroy(object, delay);
}
void Destroy(Component* component);

} // namespace eng
