#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"
#include "game/Gameplay/Save/UpgradeEntry.h"

// The bought level of every upgrade key, kept for the whole run. The save file asks it for its
// levels before each write and hands it the loaded ones after each load.
class UpgradeManager : public eng::Component, public eng::RunKeeper<UpgradeManager> {
public:
    // A sum that would be no upgrade level (UpgradeEntry::IsLevel) is refused with an error.
    void AddParameter(const std::string& name, float amount);
    // 0 for a key never bought.
    float GetParameter(const std::string& name) const;
    // One entry per key, in the order the keys were first stored.
    std::vector<UpgradeEntry> GetSaveData() const;
    // Empties the store, then takes every entry (a later one of the same key wins); a missing
    // list leaves the store empty. A level past its key's top is taken as the top, with a warning
    // naming the key: only an edited save holds one.
    void LoadFromSaveData(const std::vector<UpgradeEntry>* savedUpgrades);
    // The highest level of a key, as its upgrade table has it; a key without one is not bounded.
    void SetTopLevel(const std::string& name, float top);

    // The step an upgrade button shows per level; not saved.
    void SetStep(const std::string& name, float step);
    // The bought level times its button's step (times 1 without one).
    float GetAppliedValue(const std::string& name) const;

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;

private:
    // Values by key in the order the keys were first stored, found through a hash index so a long
    // list loads in linear time.
    struct Table {
        std::vector<std::pair<std::string, float>> entries;
        std::unordered_map<std::string, size_t> index;

        float* Find(const std::string& name);
        const float* Find(const std::string& name) const;
        void Set(const std::string& name, float value);
        void Clear();
    };
    Table _parameters;
    Table _steps;
    Table _tops;
};
