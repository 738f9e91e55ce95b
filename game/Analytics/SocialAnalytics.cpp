/*
 * Reports app activations to the social service from two triggers, the first frame and each gain
 * of focus. Both go through one routine: it reports at once when the service is ready, and
 * otherwise starts an initialisation whose callback makes the report.
 */
#include "game/Analytics/SocialAnalytics.h"

#include "engine/core/AppFocus.h"
#include "engine/core/Log.h"
#include "game/Analytics/AnalyticsServices.h"

namespace Verdane::Analytics {

void SocialAnalytics::OnActivate() {
    ListenWhileActive(eng::AppFocus::Changed(), &SocialAnalytics::OnApplicationFocus);
}

void SocialAnalytics::OnFirstFrame() {
    ReportActivation();
}

void SocialAnalytics::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) ReportActivation();
}

void SocialAnalytics::ReportActivation() {
    SocialService& social = AnalyticsServices::Social();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    // The callback may come later; it reaches the service, never this component.
    social.Init([] {
        // The callback runs after a failed attempt too, so the service is asked again before the
        // activation is reported.
        SocialService& s = AnalyticsServices::Social();
        if (s.IsInitialized())
            s.ActivateApp();
        else
            eng::Log::Info("Failed to initialize the social SDK");
    });
}

} // namespace Verdane::Analytics
