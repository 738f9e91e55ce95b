// A data file of content/data/ as a designer might leave it, tried as each file the game reads.
// A reader either returns what it read or throws a DataError naming the problem; anything else
// (another exception, a crash, undefined behaviour) is a finding.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/BattleValues.h"
#include "content/BoardScene.h"
#include "content/ChestDesign.h"
#include "content/DataError.h"
#include "content/DataFile.h"
#include "content/ItemAssets.h"
#include "content/StarterItems.h"
#include "content/UpgradeTable.h"
#include "content/Worlds.h"
#include "fuzz/FuzzSupport.h"

namespace {
struct Reader {
    const char* file;
    std::function<void(const std::filesystem::path& root)> read;
};

// The item names the other files refer to, as the game's own items.json gives them.
const content::ItemNames& RealNames() {
    static const content::ItemNames names = content::NamesOf(content::ReadItemChains(content::DataRoot()));
    return names;
}

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers = {
        {"items.json", [](const auto& root) { (void)content::ReadItemChains(root); }},
        {"chests.json", [](const auto& root) { (void)content::ReadChestDesign(root, RealNames()); }},
        {"starter.json",
         [](const auto& root) { (void)content::ReadStarterItems(root, RealNames(), content::BoardScene::kSlots); }},
        {"worlds.json", [](const auto& root) { (void)content::ReadWorlds(root); }},
        {"upgrades.json",
         [](const auto& root) {
             (void)content::ReadUpgradeTable(content::DataFile::Open(root, "upgrades.json").Root());
         }},
        {"battle.json",
         [](const auto& root) {
             (void)content::ReadBattleValues(content::DataFile::Open(root, "battle.json").Root());
         }},
    };
    return readers;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RealNames();
    const auto& root = fuzz::Folder();
    for (const Reader& reader : Readers()) {
        fuzz::EmptyFolder();
        std::ofstream(root / reader.file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        try {
            reader.read(root);
        } catch (const content::DataError&) {
            // refused with a message naming the file, the entry and the value
        } catch (const std::exception& e) {
            fuzz::Broken(std::string(reader.file) + ": not a DataError: " + e.what());
        }
    }
    return 0;
}
