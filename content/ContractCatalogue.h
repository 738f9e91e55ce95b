#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/ItemAssets.h"

class TaskRequirement;

namespace content {

// One contract as the designer wrote it in data/contracts.json.
struct ContractDesign {
    struct Need {
        MergeItemData::ItemType type = MergeItemData::ItemType::None;
        int level = 0;
        int count = 1;
    };
    std::string name;
    std::string title;
    std::string icon;
    std::vector<Need> items;
    int chance = 0;
    // The name of the contract to hand in first, or empty.
    std::string prerequisite;
    bool repeated = false;
    // A name of ContractExecutors::All().
    std::string executor;
};

// data/contracts.json: how many contract buttons a battle has, what each hand-in pays, and the
// contracts.
struct ContractBook {
    int buttons = 1;
    int reward = 0;
    std::vector<ContractDesign> contracts;
};

// The game's contracts: one asset per entry of contracts.json, in file order, each bound to its
// executor kind. Read on first use; a bad file throws a DataError.
class ContractCatalogue {
public:
    using Names = std::map<std::string, const TaskRequirement*, std::less<>>;

    static const std::vector<const TaskRequirement*>& All();
    // Every contract by its asset name, as other data files call them.
    static const Names& ByName();
    // The executor kind the contract names; empty for a contract not of the catalogue.
    static const std::string& ExecutorOf(const TaskRequirement& task);
    static int Buttons();
    static int Reward();
};

// Reads and checks contracts.json of the data folder `root`; throws a DataError.
ContractBook ReadContracts(const std::filesystem::path& root, const ItemNames& items);

} // namespace content
