// A data file of content/data/ as a designer might leave it, tried as each file the game reads.
// A reader either returns what it read or throws a DataError naming the problem; anything else
// (another exception, a crash, undefined behaviour) is a finding.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "content/Readers/BattleTuning.h"
#include "content/Readers/BattleValues.h"
#include "content/Readers/ChestDesign.h"
#include "content/Readers/ContractCatalogue.h"
#include "content/Readers/DataError.h"
#include "content/Readers/DataFile.h"
#include "content/Readers/EnemyDesign.h"
#include "content/Readers/ItemAssets.h"
#include "content/Readers/MenuDesign.h"
#include "content/Readers/ShopCatalogue.h"
#include "content/Readers/StartingItems.h"
#include "content/Readers/TutorialDesign.h"
#include "content/Readers/UpgradeTable.h"
#include "content/Readers/WeaponValues.h"
#include "content/Readers/Worlds.h"
#include "content/Scenes/BoardScene.h"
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
        {"starter.json", [](const auto& root) { (void)content::ReadStartingItems(root, RealNames()); }},
        {"convoy.json", [](const auto& root) { (void)content::ReadBattleTuning(root, content::CarLookNames()); }},
        {"contracts.json", [](const auto& root) { (void)content::ReadContracts(root, RealNames()); }},
        {"worlds.json", [](const auto& root) { (void)content::ReadWorlds(root); }},
        {"upgrades.json",
         [](const auto& root) {
             (void)content::ReadUpgradeTable(content::DataFile::Open(root, "upgrades.json").Root());
         }},
        {"battle.json",
         [](const auto& root) {
             (void)content::ReadBattleValues(content::DataFile::Open(root, "battle.json").Root());
         }},
        {"weapons.json",
         [](const auto& root) {
             (void)content::ReadWeaponValues(content::DataFile::Open(root, "weapons.json").Root());
         }},
        {"shop.json", [](const auto& root) { (void)content::ReadShop(root); }},
        {"enemies.json", [](const auto& root) { (void)content::ReadEnemyDesign(root); }},
        // The menu's numbers and the starting volumes are read together.
        {"menu.json", [](const auto& root) { (void)content::ReadMenuDesign(root); }},
        {"audio.json", [](const auto& root) { (void)content::ReadMenuDesign(root); }},
        {"tutorial.json",
         [](const auto& root) { (void)content::ReadTutorialDesign(root, RealNames(), content::BoardScene::kSlots); }},
    };
    return readers;
}

// The game's own data files, so a reader that opens more than one finds the others intact.
void CopyRealFiles(const std::filesystem::path& to) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(content::DataRoot(), ec))
        std::filesystem::copy_file(e.path(), to / e.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RealNames();
    // The game's own contracts, which levels and shop offers name.
    content::ContractCatalogue::ByName();
    const auto& root = fuzz::Folder();
    fuzz::EmptyFolder();
    CopyRealFiles(root);
    for (const Reader& reader : Readers()) {
        std::ofstream(root / reader.file, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        try {
            reader.read(root);
        } catch (const content::DataError&) {
            // refused with a message naming the file, the entry and the value
        } catch (const std::exception& e) {
            fuzz::Broken(std::string(reader.file) + ": not a DataError: " + e.what());
        }
        std::error_code ec;
        std::filesystem::copy_file(content::DataRoot() / reader.file, root / reader.file,
                                   std::filesystem::copy_options::overwrite_existing, ec);
    }
    return 0;
}
