#pragma once
#include <filesystem>
#include <string>

namespace content {

// The menu's numbers (data/menu.json) and the run's starting volumes (data/audio.json), read on
// first use; a bad file throws a DataError.
struct MenuDesign {
    // Cards the shop shows at once.
    int shopCards = 3;
    // The power number of the upgrade window: its preference key, its value before any purchase
    // and its growth per purchase.
    std::string powerKey;
    int powerStart = 0;
    int powerStep = 0;
    // The mixer groups' volumes (0..1) before the player has set any.
    float musicVolume = 1;
    float soundVolume = 1;

    static const MenuDesign& Get();
};

MenuDesign ReadMenuDesign(const std::filesystem::path& root);

} // namespace content
