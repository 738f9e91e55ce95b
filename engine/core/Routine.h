#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace eng {

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { Frame, GameSeconds, RealSeconds, Condition };
    Kind kind = Kind::Frame;
    double until = 0;              // time to reach, for the two kinds of seconds
    std::function<bool()> ready;   // for Condition
    int64_t suspendedAtFrame = -1; // a wait never ends in the frame it began
};

// Awaitables for routines: co_await WaitSeconds{1.5f};
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A routine's identity; stays safe to use after the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// The return type of a timed routine: a member function of a component declared
// `Routine Blink(int times)` that uses co_await on the waits above. Arguments are copied into the
// routine; it must not refer to temporaries of its caller.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds w);
        std::suspend_always await_transform(WaitRealSeconds w);
        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);
        // Waits until another routine has ended.
        std::suspend_always await_transform(RoutineHandle h);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    // Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

} // namespace eng
