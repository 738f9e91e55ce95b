#include "game/Analytics/AnalyticsServices.h"

#include "game/Analytics/LocalAnalyticsService.h"
#include "game/Analytics/LocalSocialService.h"

namespace Verdane::Analytics {

std::unique_ptr<AnalyticsService> AnalyticsServices::analytics_;
std::unique_ptr<SocialService> AnalyticsServices::social_;

AnalyticsService& AnalyticsServices::Analytics() {
    if (!analytics_) analytics_ = std::make_unique<LocalAnalyticsService>();
    return *analytics_;
}

SocialService& AnalyticsServices::Social() {
    if (!social_) social_ = std::make_unique<LocalSocialService>(CONVOY_SOCIAL_APP_ID);
    return *social_;
}

void AnalyticsServices::Use(std::unique_ptr<AnalyticsService> service) {
    analytics_ = std::move(service);
}

void AnalyticsServices::Use(std::unique_ptr<SocialService> service) {
    social_ = std::move(service);
}

void AnalyticsServices::ResetStatics() {
    analytics_.reset();
    social_.reset();
}

} // namespace Verdane::Analytics
