#pragma once
#include <optional>

#include <nlohmann/json.hpp>

namespace app {

// One level the bot played, as its report line says it: taken from the state dump when the battle
// appears and again when the level has its result.
class LevelReport {
public:
    // The first dump of a battle: the level being played and the balances it starts from.
    static LevelReport Begin(const nlohmann::json& dump);
    // The line for a level that ended ("win" or "lose") or was given up ("unfinished"), played at
    // the bot's `pace` ("fast" or "human").
    nlohmann::ordered_json Line(const nlohmann::json& dump, const char* result, const char* pace) const;
    // Game time when the level began.
    double StartTime() const { return startTime_; }

private:
    int world_ = 0;
    int level_ = 0;
    double startTime_ = 0;
    long long startMoney_ = 0;
    long long startPoints_ = 0;
};

} // namespace app
