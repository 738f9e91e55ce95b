#pragma once
#include <string_view>

namespace Verdane::Analytics::Helpers {

// Start-up hook: activates the analytics service with the build's API key.
class AnalyticsServiceActivator {
public:
    static void Activate();
    // With a given key; one that is not a GUID (8-4-4-4-12 hex digits) is refused with an
    // error and the service is activated without it, so events stay on this device.
    static void Activate(std::string_view apiKey);
    static bool IsGuid(std::string_view text);
};

} // namespace Verdane::Analytics::Helpers
