/*
 * Turns each reported event into one line of JSON text, stamped with the time of the report, and
 * queues it in memory. Reporting an event once activated, or activating, tries to append the whole
 * queue to the file in one go. The queue is emptied only after that append succeeds, so events
 * keep their order across failures.
 */
#include "game/Analytics/LocalAnalyticsService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/RotatingFile.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/DataFolder.h"

namespace Verdane::Analytics {

namespace {
// UTC with milliseconds, e.g. 2024-05-01T12:30:05.250Z.
std::string IsoTime(double secondsSinceEpoch) {
    double whole = std::floor(secondsSinceEpoch);
    auto t = static_cast<std::time_t>(whole);
    // Flooring first keeps the fraction at zero or above, even for times before the epoch: 5.25
    // gives whole 5 and 250 ms.
    int millis = static_cast<int>((secondsSinceEpoch - whole) * 1000.0);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, std::min(millis, 999));
    return buf;
}

nlohmann::ordered_json ParamsObject(const std::string& parametersJson) {
    try {
        return nlohmann::ordered_json::parse(parametersJson);
    } catch (const std::exception&) {
        // Keep what was sent rather than lose the event.
        eng::Log::Warning("Analytics parameters are not JSON; kept as text: " + parametersJson);
        // The text converts to a JSON string, so "params" is then a quoted string, not an object.
        return parametersJson;
    }
}
} // namespace

void LocalAnalyticsService::Activate(const AnalyticsConfig& config) {
    config_ = config;
    activated_ = true;
    WritePending();
}

void LocalAnalyticsService::ReportEvent(const std::string& name, const std::string& parametersJson) {
    nlohmann::ordered_json line = {
        {"time", IsoTime(eng::WallClock::Now())}, {"event", name}, {"params", ParamsObject(parametersJson)}};
    // Indent -1 keeps the event on one line, and line breaks inside values are escaped. Invalid
    // UTF-8 is replaced; the default handler would throw.
    pending_.push_back(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (activated_) WritePending();
}

void LocalAnalyticsService::WritePending() {
    if (pending_.empty()) return;
    auto path = eng::DataFolder::File("analytics.jsonl");
    std::string lines;
    for (const auto& line : pending_) lines += line + '\n';
    // Rotated as the log is, so a long career of levels cannot fill the disk.
    eng::RotatingFile out;
    auto err = out.Open(path);
    // Append runs only when Open gave no error.
    bool written = !err && out.Append(lines);
    if (std::string warning = out.TakeWarning(); !warning.empty()) eng::Log::Warning("Analytics events: " + warning);
    if (!written) {
        eng::Log::Error("Analytics events not written to " + path.string() + (err ? " (" + *err + ")" : "") +
                            "; they wait for the next event",
                        eng::LogAudience::Player);
        return;
    }
    pending_.clear();
}

} // namespace Verdane::Analytics
