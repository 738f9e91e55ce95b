/*
 * Gathers settings from menu.json and audio.json into one struct, checking each number's range on
 * the way; nothing is returned unless both files pass.
 */
#include "content/Readers/MenuDesign.h"

#include "content/Readers/DataFile.h"

namespace content {

MenuDesign ReadMenuDesign(const std::filesystem::path& root) {
    MenuDesign d;
    DataEntry menu = DataFile::Open(root, "menu.json").Root();
    menu.OnlyKeys({"shopCards", "power"});
    d.shopCards = menu["shopCards"].Int(1, 3);
    DataEntry power = menu["power"];
    power.OnlyKeys({"key", "start", "step"});
    d.powerKey = power["key"].Text();
    d.powerStart = power["start"].Int(0, 1'000'000);
    d.powerStep = power["step"].Int(0, 1'000'000);
    DataEntry audio = DataFile::Open(root, "audio.json").Root();
    audio.OnlyKeys({"musicVolume", "soundVolume"});
    d.musicVolume = static_cast<float>(audio["musicVolume"].Number(0, 1));
    d.soundVolume = static_cast<float>(audio["soundVolume"].Number(0, 1));
    return d;
}

// Filled on the first call and kept for the run, so later edits to the files show only after a
// restart.
const MenuDesign& MenuDesign::Get() {
    static const MenuDesign d = ReadMenuDesign(DataRoot());
    return d;
}

} // namespace content
