/*
 * Chooses the key that the analytics service is activated with. Whatever the key, the last step
 * activates the service, since reported events stay queued in memory until then; an empty or
 * malformed key merely leaves the config's key at its default.
 */
#include "game/Analytics/AnalyticsServiceActivator.h"

#include <cctype>
#include <string>

#include "engine/core/Log.h"
#include "game/Analytics/AnalyticsServices.h"

namespace Verdane::Analytics::Helpers {

void AnalyticsServiceActivator::Activate() {
    Activate(CONVOY_ANALYTICS_API_KEY);
}

void AnalyticsServiceActivator::Activate(std::string_view apiKey) {
    AnalyticsConfig config;
    if (apiKey.empty()) {
        eng::Log::Info("Analytics: the build has no API key; events are kept on this device");
    } else if (!IsGuid(apiKey)) {
        eng::Log::Error("Analytics: the API key is not in GUID form (8-4-4-4-12 hexadecimal digits); it is refused "
                        "and events are kept on this device");
    } else {
        config.apiKey = std::string(apiKey);
    }
    AnalyticsServices::Analytics().Activate(config);
}

bool AnalyticsServiceActivator::IsGuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // Groups of 8, 4, 4, 4 and 12 put hyphens at 8, 8+1+4 = 13, 18 and 23.
        bool hyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        char c = text[i];
        // The cast is needed because isxdigit is undefined for negative values, which non-ASCII
        // bytes give where char is signed.
        if (hyphenPlace ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

} // namespace Verdane::Analytics::Helpers
