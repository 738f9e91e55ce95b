#pragma once
#include <string>

namespace Verdane::Analytics {

// What the analytics service is activated with.
struct AnalyticsConfig {
    // Empty when the build has no key or the key was refused: events then stay on this device.
    std::string apiKey;
    // Treat the first activation as an update of an installation that already existed.
    bool handleFirstActivationAsUpdate = false;
};

} // namespace Verdane::Analytics
