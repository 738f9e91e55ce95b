/*
 * Converts the save record to JSON and back. Writing puts out every member, while reading starts
 * from a fresh record and overwrites only what the text holds, so older or partial saves still
 * load. A failed read throws before any record is returned, which leaves the caller's own record
 * untouched.
 */
#include "game/Gameplay/GameSaveData.h"

#include <stdexcept>

using nlohmann::ordered_json;

namespace {
// Reads `name` into `field` when present; a wrong type throws, naming the member.
template <class T>
void ReadMember(const ordered_json& json, const char* name, T& field) {
    auto it = json.find(name);
    if (it == json.end()) return;
    try {
        // The library's own error is replaced by one that names the member, since the caller
        // cannot tell which read failed.
        field = it->template get<T>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error(std::string("member '") + name + "' has the wrong type");
    }
}

// Checks the list and its entries by hand. An entry lacking a key or value keeps that field's
// default, an empty list gives no upgrades, and repeated keys are kept as they come.
std::vector<UpgradeEntry> ReadUpgrades(const ordered_json& list) {
    if (!list.is_array()) throw std::runtime_error("member 'upgrades' is not a list");
    std::vector<UpgradeEntry> out;
    for (const auto& item : list) {
        if (!item.is_object()) throw std::runtime_error("an entry of 'upgrades' is not an object");
        UpgradeEntry entry;
        ReadMember(item, "key", entry.key);
        ReadMember(item, "value", entry.value);
        out.push_back(std::move(entry));
    }
    return out;
}
} // namespace

ordered_json GameSaveData::ToJson() const {
    ordered_json list = ordered_json::array();
    for (const auto& u : upgrades) list.push_back({{"key", u.key}, {"value", u.value}});
    ordered_json out = ordered_json::object();
    // These names must match those in FromJson: a name changed on one side only would read as
    // missing and silently fall back to the default.
    out["worldIndex"] = worldIndex;
    out["levelIndex"] = levelIndex;
    out["playerMoney"] = playerMoney;
    out["upgradePoints"] = upgradePoints;
    out["boughtTaskNames"] = boughtTaskNames;
    out["upgrades"] = std::move(list);
    out["tutorialCompleted"] = tutorialCompleted;
    out["contractTutorialCompleted"] = contractTutorialCompleted;
    return out;
}

GameSaveData GameSaveData::FromJson(const ordered_json& json) {
    if (!json.is_object()) throw std::runtime_error("the text is not a JSON object");
    GameSaveData d;
    ReadMember(json, "worldIndex", d.worldIndex);
    ReadMember(json, "levelIndex", d.levelIndex);
    ReadMember(json, "playerMoney", d.playerMoney);
    ReadMember(json, "upgradePoints", d.upgradePoints);
    ReadMember(json, "boughtTaskNames", d.boughtTaskNames);
    if (auto it = json.find("upgrades"); it != json.end()) d.upgrades = ReadUpgrades(*it);
    ReadMember(json, "tutorialCompleted", d.tutorialCompleted);
    ReadMember(json, "contractTutorialCompleted", d.contractTutorialCompleted);
    return d;
}
