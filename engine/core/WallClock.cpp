#include "engine/core/WallClock.h"

#include <chrono>

namespace eng {

bool WallClock::simulated_ = false;
double WallClock::now_ = 0;

double WallClock::Now() {
    if (simulated_) return now_;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::SetSimulated(double startSeconds) {
    simulated_ = true;
    now_ = startSeconds;
}

void WallClock::Advance(double seconds) {
    if (simulated_) now_ += seconds;
}

void WallClock::UseSystemClock() {
    simulated_ = false;
}

} // namespace eng
