#pragma once

namespace eng {

// The local wall clock in seconds since the epoch. Normally the system clock; a headless run or
// a test can make it simulated, so that it moves only as the caller advances it.
class WallClock {
public:
    static double Now();
    static void SetSimulated(double startSeconds);
    static void Advance(double seconds);
    static void UseSystemClock();
    static bool IsSimulated() { return simulated_; }

private:
    static bool simulated_;
    static double now_;
};

} // namespace eng
