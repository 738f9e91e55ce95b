#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Verdane::Analytics {

// Collects one event's name and string parameters and sends them as a compact JSON object.
class AnalyticsEventBuilder {
public:
    explicit AnalyticsEventBuilder(std::string key) : _key(std::move(key)) {}

    // Sets a parameter; a name set again keeps its first place and takes the new value.
    AnalyticsEventBuilder& Param(const std::string& paramName, const std::string& paramValue);
    // Reports the event to the analytics service and logs it.
    void Send();

    // The parameters as sent: {"name":"value",...}, no spaces, slashes unescaped.
    std::string ParametersJson() const;

private:
    std::string _key;
    nlohmann::ordered_json _parameters = nlohmann::ordered_json::object();
};

} // namespace Verdane::Analytics
