#pragma once
#include <string>

#include "game/Analytics/AnalyticsEventBuilder.h"

namespace Verdane::Analytics {

// Entry point of the game's analytics: Analytics::Key("level_progress").Param(name, value).Send().
class Analytics {
public:
    using AnalyticsEventBuilder = Verdane::Analytics::AnalyticsEventBuilder;

    static AnalyticsEventBuilder Key(const std::string& key) { return AnalyticsEventBuilder(key); }
    // The console line of a sent event, in the engine console's colour markup.
    static void Log(const std::string& key, const std::string& value);
};

} // namespace Verdane::Analytics
