/*
 * Converts the save record to and from JSON and decides what is fit to be read or written. Reading
 * goes from Parse, which checks nesting and syntax, to FromJson, which fills a fresh record member
 * by member through the small readers. A missing member leaves its default, a wrong one throws
 * with its name, and members the record does not know are ignored. WriteRefusal applies the
 * reader's level test before a write, so that the two directions agree.
 */
#include "game/Gameplay/Save/GameSaveData.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"

using nlohmann::ordered_json;

namespace {
std::runtime_error Bad(const std::string& name, const std::string& what) {
    return std::runtime_error("member '" + name + "' " + what);
}

// A whole number that fits an int; anything else throws, naming the member.
int ReadWhole(const ordered_json& value, const std::string& name) {
    // A whole number may be written as a float: 3.0 is read as 3, while 3.5 is refused.
    if (!value.is_number()) throw Bad(name, "has the wrong type (" + std::string(value.type_name()) + ")");
    if (value.is_number_float()) {
        double v = value.get<double>();
        // The range test comes first: converting a double beyond an int is undefined.
        if (!(v >= INT_MIN && v <= INT_MAX)) throw Bad(name, "is out of range (" + value.dump() + ")");
        if (v != std::trunc(v)) throw Bad(name, "is not a whole number (" + value.dump() + ")");
        return static_cast<int>(v);
    }
    // The parser stores integers without a minus sign as unsigned. They are compared as unsigned
    // before any conversion, so 2147483648 is refused instead of turning negative; negative
    // numbers go on to the signed test below.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(INT_MAX))
            throw Bad(name, "is out of range (" + value.dump() + ")");
        return static_cast<int>(value.get<uint64_t>());
    }
    int64_t v = value.get<int64_t>();
    if (v < INT_MIN || v > INT_MAX) throw Bad(name, "is out of range (" + value.dump() + ")");
    return static_cast<int>(v);
}

// A missing member leaves the field untouched, which is how a record from a fresh GameSaveData
// keeps its defaults.
void ReadInt(const ordered_json& json, const char* name, int& field) {
    if (auto it = json.find(name); it != json.end()) field = ReadWhole(*it, name);
}

// A balance never goes below 0 in play; a negative one can only come from an edited file, and it
// would be shown and spent from as a debt. It is taken as 0 and the rest of the record is kept.
void ReadBalance(const ordered_json& json, const char* name, int& field) {
    ReadInt(json, name, field);
    if (field >= 0) return;
    eng::Log::Warning("Save record: member '" + std::string(name) + "' holds " + std::to_string(field) +
                          ", below 0; taken as 0",
                      eng::LogAudience::Player);
    field = 0;
}

void ReadBool(const ordered_json& json, const char* name, bool& field) {
    auto it = json.find(name);
    if (it == json.end()) return;
    if (!it->is_boolean()) throw Bad(name, "has the wrong type (" + std::string(it->type_name()) + ")");
    field = it->get<bool>();
}

void ReadNames(const ordered_json& json, const char* name, std::vector<std::string>& field) {
    auto it = json.find(name);
    if (it == json.end()) return;
    if (!it->is_array()) throw Bad(name, "has the wrong type (" + std::string(it->type_name()) + ")");
    // Filled aside and moved in at the end, so a bad name in the middle leaves the field as it
    // was.
    std::vector<std::string> out;
    out.reserve(it->size());
    for (const auto& n : *it) {
        if (!n.is_string()) throw Bad(name, "holds a name that is not text (" + n.dump() + ")");
        out.push_back(n.get<std::string>());
    }
    field = std::move(out);
}

float ReadLevel(const ordered_json& value, const std::string& name) {
    if (!value.is_number()) throw Bad(name, "has the wrong type (" + std::string(value.type_name()) + ")");
    double v = value.get<double>();
    // The same test as in WriteRefusal: a level accepted for writing has to be accepted here too.
    if (!UpgradeEntry::IsLevel(v)) throw Bad(name, "is out of range (" + value.dump() + ")");
    return static_cast<float>(v);
}

// Entries keep their order, and repeated keys are neither merged nor refused. An entry without a
// key or value keeps the UpgradeEntry default for it.
std::vector<UpgradeEntry> ReadUpgrades(const ordered_json& list) {
    if (!list.is_array()) throw std::runtime_error("member 'upgrades' is not a list");
    std::vector<UpgradeEntry> out;
    out.reserve(list.size());
    for (const auto& item : list) {
        if (!item.is_object()) throw std::runtime_error("an entry of 'upgrades' is not an object");
        UpgradeEntry entry;
        if (auto k = item.find("key"); k != item.end()) {
            if (!k->is_string()) throw Bad("upgrades.key", "has the wrong type (" + std::string(k->type_name()) + ")");
            entry.key = k->get<std::string>();
        }
        if (auto v = item.find("value"); v != item.end()) entry.value = ReadLevel(*v, "upgrades.value");
        out.push_back(std::move(entry));
    }
    return out;
}
} // namespace

std::string GameSaveData::Ordinal(int index) {
    // Widened before adding: the largest int, 2147483647, gives 2147483648 instead of overflowing.
    return std::to_string(static_cast<long long>(index) + 1);
}

ordered_json GameSaveData::ToJson() const {
    ordered_json list = ordered_json::array();
    // Each inner pair starts with a text, so the JSON library builds an object with two members
    // and not an array of arrays.
    for (const auto& u : upgrades) list.push_back({{"key", u.key}, {"value", u.value}});
    // An ordered object keeps insertion order, so the assignments below set the order in the file.
    ordered_json out = ordered_json::object();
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

// Names the first unfit upgrade only; one is enough to stop the write.
std::string GameSaveData::WriteRefusal() const {
    for (const auto& u : upgrades)
        if (!UpgradeEntry::IsLevel(u.value))
            return "upgrade '" + u.key + "' holds " + std::to_string(u.value) + ", which is no upgrade level";
    return {};
}

GameSaveData GameSaveData::FromJson(const ordered_json& json) {
    if (!json.is_object()) throw std::runtime_error("the text is not a JSON object");
    // Built in a local record: when a reader throws, the caller gets no half-filled record and its
    // own stays unchanged.
    GameSaveData d;
    ReadInt(json, "worldIndex", d.worldIndex);
    ReadInt(json, "levelIndex", d.levelIndex);
    ReadBalance(json, "playerMoney", d.playerMoney);
    ReadBalance(json, "upgradePoints", d.upgradePoints);
    ReadNames(json, "boughtTaskNames", d.boughtTaskNames);
    if (auto it = json.find("upgrades"); it != json.end()) d.upgrades = ReadUpgrades(*it);
    ReadBool(json, "tutorialCompleted", d.tutorialCompleted);
    ReadBool(json, "contractTutorialCompleted", d.contractTutorialCompleted);
    return d;
}

GameSaveData GameSaveData::Parse(std::string_view text) {
    // Checked before parsing: an unknown member nested a hundred thousand deep would otherwise
    // overflow the stack at the first copy, before the file could be set aside.
    if (auto deep = eng::JsonNesting::Check(text))
        throw std::runtime_error("the text is " + deep->Reason() +
                                 (deep->member.empty() ? "" : " in member '" + deep->member + "'"));
    // Text that is not JSON throws here, so a caller handles bad syntax and bad members in the
    // same way.
    return FromJson(ordered_json::parse(text));
}
