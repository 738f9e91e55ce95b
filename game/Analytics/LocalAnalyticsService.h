#pragma once
#include <string>
#include <vector>

#include "game/Analytics/AnalyticsService.h"

namespace Verdane::Analytics {

// The embedded analytics service: every event becomes one JSON line
// {"time": ISO-8601, "event": name, "params": {...}} appended to analytics.jsonl in the data
// folder. Events reported before activation, or while the file cannot be written, wait in
// memory and are written with the next chance; none is dropped. The file is rotated as the log
// is (past 1 MB it becomes analytics.jsonl.1, three old copies kept), and a link planted at its
// name is never written through.
class LocalAnalyticsService : public AnalyticsService {
public:
    void Activate(const AnalyticsConfig& config) override;
    bool IsActivated() const override { return activated_; }
    void ReportEvent(const std::string& name, const std::string& parametersJson) override;

    const AnalyticsConfig& config() const { return config_; }
    size_t pendingCount() const { return pending_.size(); }

private:
    void WritePending();

    bool activated_ = false;
    AnalyticsConfig config_;
    std::vector<std::string> pending_;
};

} // namespace Verdane::Analytics
