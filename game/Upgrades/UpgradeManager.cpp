#include "game/Upgrades/UpgradeManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Keeper.h"

void UpgradeManager::OnCreate() {
    ClaimKeeper(this);
}

float* UpgradeManager::Find(Table& table, const std::string& name) {
    for (auto& [key, value] : table)
        if (key == name) return &value;
    return nullptr;
}

const float* UpgradeManager::Find(const Table& table, const std::string& name) {
    return Find(const_cast<Table&>(table), name);
}

void UpgradeManager::AddParameter(const std::string& name, float amount) {
    if (float* v = Find(_parameters, name))
        *v += amount;
    else
        _parameters.emplace_back(name, amount);
}

float UpgradeManager::GetParameter(const std::string& name) const {
    const float* v = Find(_parameters, name);
    return v ? *v : 0.0f;
}

std::vector<UpgradeEntry> UpgradeManager::GetSaveData() const {
    std::vector<UpgradeEntry> out;
    for (const auto& [key, value] : _parameters) out.emplace_back(key, value);
    return out;
}

void UpgradeManager::LoadFromSaveData(const std::vector<UpgradeEntry>* savedUpgrades) {
    _parameters.clear();
    if (!savedUpgrades) return;
    for (const auto& e : *savedUpgrades) {
        if (float* v = Find(_parameters, e.key))
            *v = e.value;
        else
            _parameters.emplace_back(e.key, e.value);
    }
}

void UpgradeManager::SetStep(const std::string& name, float step) {
    if (float* v = Find(_steps, name))
        *v = step;
    else
        _steps.emplace_back(name, step);
}

float UpgradeManager::GetAppliedValue(const std::string& name) const {
    const float* step = Find(_steps, name);
    return GetParameter(name) * (step ? *step : 1.0f);
}

void UpgradeManager::DumpSections(nlohmann::json& root) const {
    if (!IsInstance()) return;
    nlohmann::json levels = nlohmann::json::object();
    for (const auto& [key, value] : _parameters) levels[key] = value;
    root["upgradeLevels"] = std::move(levels);
}
