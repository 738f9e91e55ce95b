/*
 * Runs the frame and owns the objects and services it works on. Step takes input, fixed steps,
 * first frames, updates, routines, animation, late updates and rendering in that order, then
 * carries out the destruction requested meanwhile. Destroying has two stages: hooks run and
 * objects are marked dead, then one sweep frees them, so the raw component pointers in the
 * per-hook lists stay valid during a pass. Hooks may create, destroy or activate things at nearly
 * any point, which is why the loops work on copies, indices or moved-out queues.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include <nlohmann/json.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"

namespace eng {

Engine* Engine::current_ = nullptr;

namespace {
// Serials start at 1 and are not reused within the process. FirstHandleId shifts them up 32 bits,
// so engine 1 hands out ids from 4294967297 and engine 2 from 8589934593.
uint64_t NextEngineSerial() {
    static uint64_t next = 1;
    return next++;
}
} // namespace

Engine::Engine() : scenes_(*this), serial_(NextEngineSerial()) {
    assert(!current_ && "only one engine at a time");
    current_ = this;
}

Engine::~Engine() {
    // Systems hear of the unload while the objects still exist. The loop walks a copy, as the
    // others over systems_ do, because a handler may ask for a new service and so insert into the
    // list.
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->OnSceneUnload();
    DestroyAllNow();
    RoutineScheduler::Clear();
    // Newest first: a later service may lean on an earlier one. A service is forgotten before
    // it goes, so nothing torn down after it can reach it.
    while (!services_.empty()) {
        std::unique_ptr<EngineSystem> last = std::move(services_.back());
        services_.pop_back();
        std::replace(serviceSlots_.begin(), serviceSlots_.end(), last.get(), static_cast<EngineSystem*>(nullptr));
        RemoveSystem(last.get());
    }
    // Cleared only now, since hooks and destructors run above may still call Get().
    current_ = nullptr;
}

// The counter is shared by all engines of the process, so a slot number keeps its meaning when a
// new engine starts with an empty table.
size_t Engine::NextServiceSlot() {
    static size_t next = 0;
    return next++;
}

EngineSystem* Engine::AddService(size_t slot, std::unique_ptr<EngineSystem> service) {
    // Asking for slot 5 in a table of 2 makes it 6 long, with nulls in 2 to 4 for services not
    // made yet.
    if (serviceSlots_.size() <= slot) serviceSlots_.resize(slot + 1, nullptr);
    EngineSystem* made = service.get();
    serviceSlots_[slot] = made;
    // A service that asks for another in its constructor lands here after it, because its own
    // construction has to finish first. Teardown from the back therefore destroys the dependent
    // one before the one it uses.
    services_.push_back(std::move(service));
    AddSystem(made);
    return made;
}

Engine& Engine::Get() {
    assert(current_ && "no engine is running");
    return *current_;
}

void Engine::Register(std::unique_ptr<GameObject> object) {
    objects_.push_back(std::move(object));
}

void Engine::OnComponentAttached(Component* c) {
    components_.push_back(c);
    // The lists are filled even when the object is inactive; ForEachLive tests the component's
    // state on each pass instead.
    if (c->hooks_ & FrameHooks::kUpdate) updates_.push_back(c);
    if (c->hooks_ & FrameHooks::kLateUpdate) lateUpdates_.push_back(c);
    if (c->hooks_ & FrameHooks::kFixedStep) fixedSteps_.push_back(c);
    if (batchDepth_ > 0) {
        pendingCreation_.push_back(c);
        return;
    }
    if (!c->owner_->activeInHierarchy()) return;
    c->RunCreate();
    c->RunActivate();
}

void Engine::ScheduleFirstFrame(Component* c) {
    firstFrames_.push_back(c);
}

Engine::CreationBatch::CreationBatch() {
    ++Engine::Get().batchDepth_;
}

Engine::CreationBatch::~CreationBatch() {
    Engine& e = Engine::Get();
    // An inner batch only takes the depth from 2 to 1 and flushes nothing; the outermost one
    // brings it to 0.
    if (--e.batchDepth_ == 0) e.FlushCreations();
}

void Engine::FlushCreations() {
    // Index loop: creation hooks may add more objects, which join the end of the list.
    for (size_t i = 0; i < pendingCreation_.size(); ++i) {
        // When a hook opens and closes a batch of its own, that batch flushes this same list from
        // the start and clears it. The created_ and active_ flags keep finished entries from
        // running again, and this loop then ends on the empty list.
        Component* c = pendingCreation_[i].Get();
        if (!c || !c->owner_->activeInHierarchy()) continue;
        c->RunCreate();
        c->RunActivate();
    }
    pendingCreation_.clear();
}

void Engine::AddSystem(EngineSystem* system) {
    // A system added twice would otherwise be called twice in each phase.
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    // After every system of its row and the rows before it: the order of rows, not of asking.
    const auto after = std::upper_bound(systems_.begin(), systems_.end(), system->Order(),
                                        [](SystemOrder row, const EngineSystem* s) { return row < s->Order(); });
    // With rows 1, 2, 2, 3 in the list, a new 2 goes before the 3 and behind both of its own row.
    systems_.insert(after, system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

template <class F>
void Engine::ForEachLive(const std::vector<Component*>& list, F&& f) {
    // Components added during the pass wait for the next one; none is deleted before the frame ends.
    const size_t n = list.size();
    // An index stays usable when a hook adds a component and the vector reallocates; an iterator
    // would not.
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // A component activated in a fixed step gets its first frame later in this same frame and
        // is updated in it; one activated during the updates waits for the next frame.
        if (c->active_ && c->started_) f(*c);
    }
}

void Engine::RunFixedSteps() {
    const float fixed = Time::fixedDeltaTime();
    // Time left over carries to the next frame: with a step of 0.02 s and a frame of 0.05 s, two
    // steps run and 0.01 s stays.
    fixedAccumulator_ += Time::deltaTime();
    int steps = 0;
    // Headless frames equal the fixed step; the tolerance keeps float drift from skipping one.
    while (fixedAccumulator_ >= fixed - 1e-5 && steps < 8) {
        Time::EnterFixedStep(fixed);
        ForEachLive(fixedSteps_, [](Component& c) { c.OnFixedStep(); });
        for (auto* s : std::vector<EngineSystem*>(systems_)) s->OnFixedStep(fixed);
        Time::LeaveFixedStep();
        fixedAccumulator_ -= fixed;
        ++steps;
    }
    // At the limit the backlog is dropped, so one long frame does not burden those after it. With
    // 1 s gathered and a step of 0.02 s, eight steps use 0.16 s and the other 0.84 s is forgotten.
    if (steps == 8) fixedAccumulator_ = 0;
}

void Engine::RunFirstFrames() {
    // OnFirstFrame may activate more components; they queue in the emptied list and get their turn
    // in the next round of the same frame. The limit of 64 ends a chain that keeps adding, and the
    // remainder waits for the next frame.
    for (int round = 0; round < 64 && !firstFrames_.empty(); ++round) {
        auto batch = std::move(firstFrames_);
        firstFrames_.clear();
        for (auto& r : batch) {
            Component* c = r.Get();
            // An inactive entry is dropped, not kept: started_ is still false, so its next
            // activation queues it again.
            if (!c || !c->active_ || c->started_) continue;
            c->started_ = true;
            c->OnFirstFrame();
        }
    }
}

void Engine::Step(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    WallClock::Advance(Time::unscaledDeltaTime());
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->OnInput();
    RunFixedSteps();
    RunFirstFrames();
    ForEachLive(updates_, [](Component& c) { c.OnUpdate(); });
    RoutineScheduler::Tick();
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->OnAnimate();
    ForEachLive(lateUpdates_, [](Component& c) { c.OnLateUpdate(); });
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->OnRender();
    // Delayed requests now due join the queue first, so DestroyPending carries them out in this
    // same frame.
    ProcessDelayedDestroys();
    DestroyPending();
    // Last in the frame, when no pass over the component lists is under way.
    scenes_.RunPendingLoad();
}

void Engine::StepFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void Engine::StepSeconds(float seconds, float dt) {
    // Adding a half before the cut rounds to the nearest frame: 0.11 s at 1/60 s is 6.6, so 7
    // frames run.
    StepFrames(static_cast<int>(seconds / dt + 0.5f), dt);
}

GameObject* Engine::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    return out;
}

void Engine::Destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        // The object is not marked yet, so a plain Destroy may still overtake the delay;
        // ProcessDelayedDestroys then drops the entry once its Ref is empty.
        delayed_.push_back({object, Time::time() + delay});
        return;
    }
    if (object->destroyPending_) return;
    // Set at the request, so asking again in the same frame queues nothing more.
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    componentDestroyQueue_.emplace_back(component);
}

void Destroy(Component* component) {
    Engine::Get().Destroy(component);
}

void Engine::KeepAcrossLoads(GameObject* object) {
    if (!object) return;
    // The mark has to be on the root, because UnloadSceneObjects looks at keep_ only on objects
    // without a parent.
    object->transform().root()->gameObject().keep_ = true;
}

void Engine::ProcessDelayedDestroys() {
    if (delayed_.empty()) return;
    double now = Time::time();
    std::vector<Delayed> later;
    for (auto& d : delayed_) {
        if (!d.object) continue;
        // A request made at 2.0 with a delay of 1.5 is met in the first frame whose time reaches
        // 3.5.
        if (d.at <= now)
            Destroy(d.object.Get());
        else
            later.push_back(d);
    }
    delayed_ = std::move(later);
}

namespace {
// Parents come before their children: A with children B and C, and D under B, gives A, B, D, C.
// Read backwards it is C, D, B, A, which puts every child before its parent.
void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) {
    out.push_back(g);
    for (Transform* t : g->transform().children()) CollectSubtree(&t->gameObject(), out);
}
} // namespace

void Engine::DestroyObjectNow(GameObject* object) {
    if (object->dead_) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<GameObject>> handles(subtree.begin(), subtree.end());
    // Deactivation parent first, then destruction hooks children first.
    for (auto& h : handles)
        if (GameObject* g = h.Get())
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                // Set before the hooks run, so RunActivate refuses if one of them tries to switch
                // the component back on.
                c->destroyPending_ = true;
                c->RunDeactivate();
                c->StopAllRoutines();
            }
    for (auto it = handles.rbegin(); it != handles.rend(); ++it)
        if (GameObject* g = it->Get())
            for (size_t i = 0; i < g->components_.size(); ++i) {
                Component* c = g->components_[i].get();
                // A component that was never created gets no OnDestroyed, and one already
                // destroyed by itself does not get it twice.
                if (c->created_ && !c->dead_) c->OnDestroyed();
                c->dead_ = true;
            }
    // Hooks may have reparented objects: take the subtree as it is now.
    subtree.clear();
    CollectSubtree(object, subtree);
    // The parent may live on, and must not keep a child that the sweep will free.
    object->transform().DetachFromParent();
    for (GameObject* g : subtree) {
        g->destroyPending_ = g->dead_ = true;
        for (auto& c : g->components_) c->dead_ = true;
    }
}

void Engine::DestroyComponentNow(Component* c) {
    if (c->dead_) return;
    c->RunDeactivate();
    c->StopAllRoutines();
    if (c->created_) c->OnDestroyed();
    c->dead_ = true;
}

void Engine::SweepDead() {
    // One pass over the lists however many objects died: bullets die by the hundred.
    const auto dead = [](Component* c) { return c->dead_; };
    // These lists hold plain pointers and the test reads through them, so they are cleaned before
    // the owning lists below free the components.
    for (auto* list : {&components_, &updates_, &lateUpdates_, &fixedSteps_}) std::erase_if(*list, dead);
    for (auto& o : objects_) {
        if (o->dead_) continue;
        auto& list = o->components_;
        list.erase(std::remove_if(list.begin(), list.end(), [](auto& c) { return c->dead_; }), list.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->dead_; }),
                   objects_.end());
}

void Engine::DestroyPending() {
    // Destruction hooks may destroy more: keep going until nothing is queued.
    bool any = false;
    for (int round = 0; round < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        any = true;
        // Taken out of the member first, so requests made by the hooks collect there for the next
        // round. Components go before objects, and one whose object is queued too is already dead
        // when its object's turn comes.
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (GameObject* g = r.Get()) DestroyObjectNow(g);
    }
    // A frame that destroyed nothing is spared the pass over all the lists.
    if (any) SweepDead();
}

void Engine::UnloadSceneObjects() {
    for (auto* s : std::vector<EngineSystem*>(systems_)) s->OnSceneUnload();
    // Only roots are queued, as children die with their subtree; a kept root thereby keeps its
    // children too.
    for (auto& o : objects_)
        if (!o->parent() && !o->keep_) Destroy(o.get());
    // Timers of objects that are leaving go with them, while those of kept objects run on in the
    // next scene.
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [](const Delayed& d) { return !d.object || !d.object->keptAcrossLoads(); }),
                   delayed_.end());
    DestroyPending();
}

void Engine::DestroyAllNow() {
    // Destruction hooks may create new objects, so the whole round repeats until none is left, at
    // most 16 times.
    for (int round = 0; round < 16 && !objects_.empty(); ++round) {
        std::vector<Ref<GameObject>> roots;
        for (auto& o : objects_)
            if (!o->parent()) roots.emplace_back(o.get());
        for (auto& r : roots)
            if (GameObject* g = r.Get()) DestroyObjectNow(g);
        DestroyPending();
        // Needed even after DestroyPending, which sweeps only if something was queued, while the
        // roots above were destroyed directly.
        SweepDead();
    }
    delayed_.clear();
    firstFrames_.clear();
    pendingCreation_.clear();
}

void Engine::DumpState(nlohmann::json& out, DumpDetail detail) const {
    out["scene"] = scenes_.current();
    out["frame"] = Time::frameCount();
    out["time"] = Time::time();
    nlohmann::json objects(nlohmann::json::value_t::array);
    objects.get_ref<nlohmann::json::array_t&>().reserve(objects_.size());
    for (auto& o : objects_) {
        if (!o->activeInHierarchy()) continue;
        nlohmann::json entry = NameAndPosition(*o);
        // Either way, active components add their sections to the root of the dump; the detail
        // level changes only the object's own entry.
        if (detail == DumpDetail::Full)
            DumpObjectDetail(*o, entry, out);
        else
            for (auto& c : o->components())
                if (c->isActiveAndEnabled()) c->DumpSections(out);
        objects.push_back(std::move(entry));
    }
    out["objects"] = std::move(objects);
    for (const auto& service : services_) service->DumpSections(out);
}

nlohmann::json Engine::NameAndPosition(const GameObject& o) {
    // Built member by member: a looking bot writes a couple of hundred of these each time, and
    // initialiser lists copy every value twice.
    const Vec3 p = o.transform().position();
    nlohmann::json position(nlohmann::json::value_t::array);
    auto& xyz = position.get_ref<nlohmann::json::array_t&>();
    xyz.reserve(3);
    xyz.emplace_back(p.x);
    xyz.emplace_back(p.y);
    xyz.emplace_back(p.z);
    nlohmann::json entry(nlohmann::json::value_t::object);
    auto& fields = entry.get_ref<nlohmann::json::object_t&>();
    fields.emplace("name", o.name());
    fields.emplace("position", std::move(position));
    return entry;
}

void Engine::DumpObjectDetail(const GameObject& o, nlohmann::json& entry, nlohmann::json& out) {
    entry["tag"] = o.tag();
    entry["layer"] = Layers::LayerToName(o.layer());
    nlohmann::json types = nlohmann::json::array();
    nlohmann::json state = nlohmann::json::object();
    for (auto& c : o.components()) {
        types.push_back(c->TypeName());
        // A disabled component is still listed by type but gives no state.
        if (!c->isActiveAndEnabled()) continue;
        nlohmann::json self = nlohmann::json::object();
        c->DumpState(self);
        if (!self.empty()) state[c->TypeName()] = std::move(self);
        c->DumpSections(out);
    }
    entry["components"] = std::move(types);
    // Left out when empty, so a reader must take a missing "state" as nothing to report.
    if (!state.empty()) entry["state"] = std::move(state);
}

} // namespace eng
