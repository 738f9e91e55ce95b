#pragma once
#include <string>

// What the game calls each gun, by its gun level (the board's gun item of that level deploys it):
// the heroes window's names, and the titles of the contracts that deploy them on the base.
class GunTitles {
public:
    static constexpr int kGuns = 4;
    // "Minigun", "Flamer", "Mortar", "Blaster"; empty for a level that is no gun.
    static std::string Name(int gunLevel);
    // "Deploy Minigun" and so on; empty for a level that is no gun.
    static std::string DeployTitle(int gunLevel);
};
