/*
 * Reads the time from the system or from a simulated value, as a flag in an engine service
 * decides. Advance does nothing while the system clock is in use.
 */
#include "engine/core/WallClock.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace eng {

struct WallClock::Dial final : EngineSystem {
    bool simulated = false;
    double now = 0;
};

WallClock::Dial& WallClock::D() {
    return Engine::Get().Service<Dial>();
}

double WallClock::Now() {
    if (D().simulated) return D().now;
    using namespace std::chrono;
    // A double keeps the fractions of a second.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void WallClock::SetSimulated(double startSeconds) {
    D().simulated = true;
    D().now = startSeconds;
}

void WallClock::Advance(double seconds) {
    if (D().simulated) D().now += seconds;
}

void WallClock::UseSystemClock() {
    D().simulated = false;
}

bool WallClock::IsSimulated() {
    return D().simulated;
}

} // namespace eng
