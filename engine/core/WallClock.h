#pragma once

namespace eng {

// The local wall clock in seconds since the epoch. Normally the system clock; a headless run or
// a test can make the running engine's clock simulated, so that it moves only as the engine's
// frames (or the caller) advance it. A new engine reads the system clock again.
class WallClock {
public:
    static double Now();
    static void SetSimulated(double startSeconds);
    static void Advance(double seconds);
    static void UseSystemClock();
    static bool IsSimulated();

private:
    // The engine service that holds the running engine's clock.
    struct Dial;
    static Dial& D();
};

} // namespace eng
