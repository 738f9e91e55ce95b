#pragma once
#include <string>

// One bought upgrade level as the save file keeps it: the upgrade key and its level.
struct UpgradeEntry {
    UpgradeEntry() = default;
    UpgradeEntry(std::string key, float value) : key(std::move(key)), value(value) {}

    std::string key;
    float value = 0;

    bool operator==(const UpgradeEntry&) const = default;

    // A level is a count of purchases, from 0; the cap keeps it exact in a float and whole in an
    // int. NaN and infinity are no level.
    static constexpr double kMaxLevel = 1e9;
    static bool IsLevel(double value) { return value >= 0 && value <= kMaxLevel; }
};
