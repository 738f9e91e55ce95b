#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace eng {

std::vector<RoutineScheduler::Entry> RoutineScheduler::entries_;
uint64_t RoutineScheduler::nextId_ = 1;
int RoutineScheduler::depth_ = 0;

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    uint64_t id = nextId_++;
    entries_.push_back({id, owner.Id(), h});
    // Runs to its first wait now, like a plain call would.
    Resume(*FindEntry(id));
    Compact();
    return {id};
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(uint64_t id) {
    for (auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

void RoutineScheduler::Stop(RoutineHandle h) {
    if (Entry* e = FindEntry(h.id)) e->stopped = true;
    Compact();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& e : entries_)
        if (e.owner == owner.Id()) e.stopped = true;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) {
    const Entry* e = FindEntry(h.id);
    return e && !e->stopped && !e->handle.done();
}

size_t RoutineScheduler::Count() {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped && !e.handle.done(); }));
}

bool RoutineScheduler::Ready(const Entry& e) {
    const RoutineWait& w = e.handle.promise().wait;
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
    ++depth_;
    h.resume();
    --depth_;
    Entry* after = FindEntry(id);
    after->running = false;
    if (h.done()) after->stopped = true;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass wait for the next frame.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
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
    if (depth_ > 0) return;
    auto dead = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
    std::vector<Routine::Handle> frames;
    for (auto it = dead; it != entries_.end(); ++it) frames.push_back(it->handle);
    entries_.erase(dead, entries_.end());
    for (auto h : frames) h.destroy();
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) e.stopped = true;
    int saved = depth_;
    depth_ = 0;
    Compact();
    depth_ = saved;
}

} // namespace eng
