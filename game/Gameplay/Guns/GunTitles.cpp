/*
 * Turns gun levels 1 to 4 into names, level 1 reading entry 0, and puts "Deploy " before a
 * non-empty name.
 */
#include "game/Gameplay/Guns/GunTitles.h"

namespace {
constexpr const char* kNames[GunTitles::kGuns] = {"Minigun", "Flamer", "Mortar", "Blaster"};
}

std::string GunTitles::Name(int gunLevel) {
    return gunLevel >= 1 && gunLevel <= kGuns ? kNames[gunLevel - 1] : "";
}

std::string GunTitles::DeployTitle(int gunLevel) {
    const std::string name = Name(gunLevel);
    return name.empty() ? name : "Deploy " + name;
}
