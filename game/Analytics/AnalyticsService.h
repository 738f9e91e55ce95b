#pragma once
#include <string>

#include "game/Analytics/AnalyticsConfig.h"

namespace Verdane::Analytics {

// The analytics vendor as the game sees it.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Activate(const AnalyticsConfig& config) = 0;
    virtual bool IsActivated() const = 0;
    // `parametersJson` is a compact JSON object text.
    virtual void ReportEvent(const std::string& name, const std::string& parametersJson) = 0;
};

} // namespace Verdane::Analytics
