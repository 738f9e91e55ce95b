/*
 * Turns each co_await in a routine into a RoutineWait kept in its promise, and manages ownership
 * of the coroutine frame. The wait is stored before the routine suspends, so whoever resumed it
 * can read there what it is waiting for.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
std::suspend_always Suspend(RoutineWait& slot, RoutineWait w) {
    w.suspendedAtFrame = Time::frameCount();
    slot = std::move(w);
    return {};
}
} // namespace

// The exception stops here: once this returns, the coroutine goes to its final suspend point.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine ended by an unknown exception");
    }
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
    // The deadline is absolute: waiting 1.5 seconds from game time 10 ends at 11.5.
    return Suspend(wait, {RoutineWait::Kind::GameSeconds, Time::time() + w.seconds, {}});
}
std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
    return Suspend(wait, {RoutineWait::Kind::RealSeconds, Time::unscaledTime() + w.seconds, {}});
}
std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return Suspend(wait, {RoutineWait::Kind::Frame, 0, {}});
}
std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
    return Suspend(wait, {RoutineWait::Kind::Condition, 0, std::move(w.condition)});
}
std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
    // The closure keeps its own copy of the condition, because w does not outlive this call.
    auto c = std::move(w.condition);
    return Suspend(wait, {RoutineWait::Kind::Condition, 0, [c] { return !c(); }});
}
std::suspend_always Routine::promise_type::await_transform(RoutineHandle h) {
    // Captures the handle by value, so nothing points into the other routine's frame.
    return Suspend(wait, {RoutineWait::Kind::Condition, 0, [h] { return !RoutineScheduler::IsRunning(h); }});
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        // Emptying the source leaves one owner, so the frame is not destroyed twice.
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    // The handle is empty after a move or Release, when the frame belongs to someone else.
    if (h_) h_.destroy();
}

} // namespace eng
