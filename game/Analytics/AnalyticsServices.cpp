/*
 * Hands out the analytics and social services in use, making a local one at the first request that
 * finds none. Both pointers sit in an engine service, so they share its lifetime.
 */
#include "game/Analytics/AnalyticsServices.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "game/Analytics/LocalAnalyticsService.h"
#include "game/Analytics/LocalSocialService.h"

namespace Verdane::Analytics {

struct AnalyticsServices::InUse final : eng::EngineSystem {
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<SocialService> social;
};

AnalyticsServices::InUse& AnalyticsServices::S() {
    return eng::Engine::Get().Service<InUse>();
}

AnalyticsService& AnalyticsServices::Analytics() {
    auto& analytics = S().analytics;
    if (!analytics) analytics = std::make_unique<LocalAnalyticsService>();
    return *analytics;
}

SocialService& AnalyticsServices::Social() {
    auto& social = S().social;
    if (!social) social = std::make_unique<LocalSocialService>(CONVOY_SOCIAL_APP_ID);
    return *social;
}

// The service held before is destroyed here, so references obtained earlier from Analytics()
// dangle. Passing null makes the next request create a local service again.
void AnalyticsServices::Use(std::unique_ptr<AnalyticsService> service) {
    S().analytics = std::move(service);
}

void AnalyticsServices::Use(std::unique_ptr<SocialService> service) {
    S().social = std::move(service);
}

} // namespace Verdane::Analytics
