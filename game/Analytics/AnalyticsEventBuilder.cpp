/*
 * Builds an event's parameters and sends them. Send serialises once, so the service and the log
 * receive the same text.
 */
#include "game/Analytics/AnalyticsEventBuilder.h"

#include "game/Analytics/Analytics.h"
#include "game/Analytics/AnalyticsServices.h"

namespace Verdane::Analytics {

AnalyticsEventBuilder& AnalyticsEventBuilder::Param(const std::string& paramName, const std::string& paramValue) {
    _parameters[paramName] = paramValue;
    return *this;
}

std::string AnalyticsEventBuilder::ParametersJson() const {
    // The replace handler turns invalid UTF-8 into U+FFFD, where the default would throw.
    return _parameters.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AnalyticsEventBuilder::Send() {
    std::string json = ParametersJson();
    AnalyticsServices::Analytics().ReportEvent(_key, json);
    Analytics::Log(_key, json);
}

} // namespace Verdane::Analytics
