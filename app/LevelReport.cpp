#include "app/LevelReport.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {
long long Balance(const nlohmann::json& dump, const char* key) {
    return dump.contains("balances") ? dump["balances"].value(key, 0LL) : 0LL;
}

// A count the game keeps in the battle's tally, or in a section of its own where there is one.
int Tally(const nlohmann::json& battle, const char* key) {
    return battle.contains("tally") ? battle["tally"].value(key, 0) : 0;
}

double TallySeconds(const nlohmann::json& battle, const char* key) {
    return battle.contains("tally") ? battle["tally"].value(key, 0.0) : 0.0;
}
} // namespace

LevelReport LevelReport::Begin(const nlohmann::json& dump) {
    LevelReport r;
    if (dump.contains("saveRecord")) {
        r.world_ = dump["saveRecord"].value("worldIndex", 0);
        r.level_ = dump["saveRecord"].value("levelIndex", 0);
    }
    r.startTime_ = dump.value("time", 0.0);
    r.startMoney_ = Balance(dump, "money");
    r.startPoints_ = Balance(dump, "upgradePoints");
    return r;
}

nlohmann::ordered_json LevelReport::Line(const nlohmann::json& dump, const char* result, const char* pace) const {
    const nlohmann::json& battle = dump.contains("battle") ? dump["battle"] : nlohmann::json::object();
    const nlohmann::json& base = battle.contains("playerBase") ? battle["playerBase"] : nlohmann::json::object();
    int handedIn = Tally(battle, "contractsHandedIn");
    if (battle.contains("contracts")) handedIn = battle["contracts"].value("handedIn", handedIn);
    nlohmann::ordered_json line;
    line["world"] = world_ + 1;
    line["level"] = level_ + 1;
    line["result"] = result;
    // Rounded to a frame's worth so that reports compare as text.
    line["gameSeconds"] = std::round((dump.value("time", 0.0) - startTime_) * 1000.0) / 1000.0;
    line["carsMade"] = Tally(battle, "carsMade");
    line["merges"] = Tally(battle, "merges");
    line["chestsOpened"] = Tally(battle, "chestsOpened");
    line["contractsHandedIn"] = handedIn;
    line["enemiesKilled"] = Tally(battle, "enemiesKilled");
    line["moneyEarned"] = Balance(dump, "money") - startMoney_;
    line["pointsEarned"] = Balance(dump, "upgradePoints") - startPoints_;
    // A fallen base has nothing left, however far the last hit took its health below zero.
    line["baseHealthLeft"] = std::max(0.0, base.value("health", 0.0));
    line["pace"] = pace;
    // How the board's flow of items felt: the merge phase, its time with no free slot, the most
    // drops waiting at once, the chest taps turned down for want of room.
    line["mergeSeconds"] = TallySeconds(battle, "mergeSeconds");
    line["boardFullSeconds"] = TallySeconds(battle, "boardFullSeconds");
    line["itemsWaitingMax"] = Tally(battle, "itemsWaitingMax");
    line["chestTapsRefused"] = Tally(battle, "chestTapsRefused");
    return line;
}

} // namespace app
