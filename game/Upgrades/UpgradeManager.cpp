/*
 * Keeps upgrade levels, steps and tops in three tables of one shape, each a list in storing order
 * with a hash index beside it. Purchases add to a level through a check, while a load empties the
 * levels and refills them from the save. Steps and tops stay through a load, and a top holds back
 * only levels loaded after it was set, so tops have to be set first.
 */
#include "game/Upgrades/UpgradeManager.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Keeper.h"
#include "engine/core/Log.h"

namespace {
// A level as a player reads it: whole levels without a fraction.
std::string Shown(float level) {
    // The size limit keeps infinity and values too large for long long out of the cast, which
    // would be undefined for them. 3 gives "3", 2.5 gives "2.500000".
    if (level == std::trunc(level) && std::fabs(level) < 1e15f) return std::to_string(static_cast<long long>(level));
    return std::to_string(level);
}
} // namespace

void UpgradeManager::OnCreate() {
    ClaimKeeper(this);
}

// The pointer leads into the vector, so storing a new key may leave it dangling.
float* UpgradeManager::Table::Find(const std::string& name) {
    auto it = index.find(name);
    return it == index.end() ? nullptr : &entries[it->second].second;
}

const float* UpgradeManager::Table::Find(const std::string& name) const {
    return const_cast<Table*>(this)->Find(name);
}

void UpgradeManager::Table::Set(const std::string& name, float value) {
    if (float* v = Find(name)) {
        *v = value;
        return;
    }
    // The size before the append is the position the new pair gets, so the index is filled first.
    index.emplace(name, entries.size());
    entries.emplace_back(name, value);
}

void UpgradeManager::Table::Clear() {
    entries.clear();
    index.clear();
}

void UpgradeManager::AddParameter(const std::string& name, float amount) {
    const float* v = _parameters.Find(name);
    // Summed in double, so the check sees the sum before it is rounded to float.
    double sum = (v ? *v : 0.0) + amount;
    if (!UpgradeEntry::IsLevel(sum)) {
        eng::Log::Error("Upgrade '" + name + "' not raised: " + std::to_string(sum) + " is no upgrade level");
        return;
    }
    _parameters.Set(name, static_cast<float>(sum));
}

float UpgradeManager::GetParameter(const std::string& name) const {
    const float* v = _parameters.Find(name);
    return v ? *v : 0.0f;
}

std::vector<UpgradeEntry> UpgradeManager::GetSaveData() const {
    std::vector<UpgradeEntry> out;
    out.reserve(_parameters.entries.size());
    for (const auto& [key, value] : _parameters.entries) out.emplace_back(key, value);
    return out;
}

void UpgradeManager::LoadFromSaveData(const std::vector<UpgradeEntry>* savedUpgrades) {
    _parameters.Clear();
    if (!savedUpgrades) return;
    for (const auto& e : *savedUpgrades) {
        const float* top = _tops.Find(e.key);
        if (top && e.value > *top) {
            eng::Log::Warning("Upgrade '" + e.key + "' is at level " + Shown(e.value) +
                              " in the save, past the top of its table (" + Shown(*top) + "); taken as " + Shown(*top));
            _parameters.Set(e.key, *top);
        } else {
            _parameters.Set(e.key, e.value);
        }
    }
}

void UpgradeManager::SetTopLevel(const std::string& name, float top) {
    _tops.Set(name, top);
}

void UpgradeManager::SetStep(const std::string& name, float step) {
    _steps.Set(name, step);
}

float UpgradeManager::GetAppliedValue(const std::string& name) const {
    // Level 3 with step 5 gives 15, without a step 3.
    const float* step = _steps.Find(name);
    return GetParameter(name) * (step ? *step : 1.0f);
}

void UpgradeManager::DumpSections(nlohmann::json& root) const {
    if (!IsInstance()) return;
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [key, value] : _parameters.entries) levels[key] = value;
    root["upgradeLevels"] = std::move(levels);
}
