/*
 * Keeps coroutine frames in a list held by an engine service and resumes those whose wait is over.
 * Starting a routine runs it at once and leaves it in the list for later ticks. Stopping one only
 * marks its entry; Compact frees marked frames once no resume is on the stack, so a routine may
 * stop itself or start others from its own body.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Time.h"

namespace eng {

struct RoutineScheduler::Queue final : EngineSystem {
    std::vector<Entry> entries;
    // Only ever incremented, so within one queue an old handle cannot match a newer routine.
    uint64_t nextId = Engine::Get().FirstHandleId();
    // Number of Resume calls now on the stack, more than one when a routine starts another.
    int depth = 0;
    ~Queue() override {
        for (auto& e : entries) e.handle.destroy();
    }
};

RoutineScheduler::Queue& RoutineScheduler::Q() {
    return Engine::Get().Service<Queue>();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = Q().nextId++;
    Q().entries.push_back({id, owner.Id(), h});
    // Runs to its first wait now, like a plain call would.
    Resume(*FindEntry(id));
    // A routine that ended without waiting is already marked, so its frame can go here.
    Compact();
    return {id};
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) {
    for (auto& e : Q().entries)
        if (e.id == id) return &e;
    return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (Entry* e = FindEntry(h.id)) e->stopped = true;
    Compact();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& e : Q().entries)
        if (e.owner == owner.Id()) e.stopped = true;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) {
    const Entry* e = FindEntry(h.id);
    return e && !e->stopped && !e->handle.done();
}

size_t RoutineScheduler::Count() {
    return static_cast<size_t>(std::count_if(Q().entries.begin(), Q().entries.end(),
                                             [](const Entry& e) { return !e.stopped && !e.handle.done(); }));
}

bool RoutineScheduler::Ready(const Entry& e) {
    const RoutineWait& w = e.handle.promise().wait;
    // A wait cannot end in the frame it began: suspended in frame 7, a routine is first considered
    // in frame 8.
    if (w.suspendedAtFrame >= Time::frameCount()) return false;
    switch (w.kind) {
    case RoutineWait::Kind::Frame: return true;
    case RoutineWait::Kind::GameSeconds: return Time::time() >= w.until;
    case RoutineWait::Kind::RealSeconds: return Time::unscaledTime() >= w.until;
    case RoutineWait::Kind::Condition: return !w.ready || w.ready();
    }
    return true;
}

void RoutineScheduler::Resume(Entry& e) {
    // The vector may grow while the routine runs (it can start others): find it again after.
    uint64_t id = e.id;
    e.running = true;
    Routine::Handle h = e.handle;
    ++Q().depth;
    h.resume();
    --Q().depth;
    Entry* after = FindEntry(id);
    after->running = false;
    if (h.done()) after->stopped = true;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass wait for the next frame.
    size_t n = Q().entries.size();
    // An index, because a resumed routine may start others and make the vector reallocate.
    for (size_t i = 0; i < n; ++i) {
        Entry& e = Q().entries[i];
        // A running entry is already executing further up the stack, and only a suspended
        // coroutine may be resumed.
        if (e.stopped || e.running) continue;
        auto* owner = static_cast<Component*>(Object::Resolve(e.owner));
        if (!owner) {
            e.stopped = true;
            continue;
        }
        if (!Ready(e)) continue;
        Resume(e);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    // Frames are destroyed only when nothing is executing inside any routine.
    if (Q().depth > 0) return;
    // Stable, so the survivors keep their start order: 1, 2 (stopped), 3 becomes 1, 3.
    auto dead =
        std::stable_partition(Q().entries.begin(), Q().entries.end(), [](const Entry& e) { return !e.stopped; });
    // The entries leave the list before their frames are destroyed, since destructors of a
    // routine's locals may call back into the scheduler.
    std::vector<Routine::Handle> frames;
    for (auto it = dead; it != Q().entries.end(); ++it) frames.push_back(it->handle);
    Q().entries.erase(dead, Q().entries.end());
    for (auto h : frames) h.destroy();
}

void RoutineScheduler::Clear() {
    for (auto& e : Q().entries) e.stopped = true;
    int saved = Q().depth;
    Q().depth = 0;
    Compact();
    Q().depth = saved;
}

} // namespace eng
