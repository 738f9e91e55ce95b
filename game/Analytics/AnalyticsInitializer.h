#pragma once

namespace Verdane::Analytics::Helpers {

// Start-up hook: makes the run-long "[Analytics]" object that keeps the social service going.
class AnalyticsInitializer {
public:
    static void Init();
};

} // namespace Verdane::Analytics::Helpers
