#pragma once
#include <memory>

#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/SocialService.h"

namespace Verdane::Analytics {

// The services the analytics layer talks to: the embedded local ones unless a platform build
// (or a test) puts others in.
class AnalyticsServices {
public:
    static AnalyticsService& Analytics();
    static SocialService& Social();
    static void Use(std::unique_ptr<AnalyticsService> service);
    static void Use(std::unique_ptr<SocialService> service);
    // Fresh local services, as at the start of a run; tests use it between runs.
    static void ResetStatics();

private:
    static std::unique_ptr<AnalyticsService> analytics_;
    static std::unique_ptr<SocialService> social_;
};

} // namespace Verdane::Analytics
