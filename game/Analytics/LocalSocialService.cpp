/*
 * Finishes initialisation within the call, so the callback has run before Init returns.
 */
#include "game/Analytics/LocalSocialService.h"

#include "engine/core/Log.h"

namespace Verdane::Analytics {

void LocalSocialService::Init(std::function<void()> onDone) {
    // Set before the callback runs, because SocialAnalytics asks IsInitialized() inside it.
    initialized_ = true;
    eng::Log::Info(appId_.empty() ? std::string("[Social] initialised without an app identity; activations stay local")
                                  : "[Social] initialised for app " + appId_);
    if (onDone) onDone();
}

void LocalSocialService::ActivateApp() {
    ++activations_;
    eng::Log::Info("[Social] app activation " + std::to_string(activations_));
}

} // namespace Verdane::Analytics
