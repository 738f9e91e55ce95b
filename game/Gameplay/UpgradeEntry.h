#pragma once
#include <string>

// One bought upgrade level as the save file keeps it: the upgrade key and its level.
struct UpgradeEntry {
    UpgradeEntry() = default;
    UpgradeEntry(std::string key, float value) : key(std::move(key)), value(value) {}

    std::string key;
    float value = 0;

    bool operator==(const UpgradeEntry&) const = default;
};
