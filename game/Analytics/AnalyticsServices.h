#pragma once
#include <memory>

#include "game/Analytics/AnalyticsService.h"
#include "game/Analytics/SocialService.h"

namespace Verdane::Analytics {

// The services the analytics layer talks to: the embedded local ones unless a platform build
// (or a test) puts others in. They belong to the running engine: a new run starts with fresh
// local services.
class AnalyticsServices {
public:
    static AnalyticsService& Analytics();
    static SocialService& Social();
    static void Use(std::unique_ptr<AnalyticsService> service);
    static void Use(std::unique_ptr<SocialService> service);

private:
    // The engine service that holds the running engine's services.
    struct InUse;
    static InUse& S();
};

} // namespace Verdane::Analytics
