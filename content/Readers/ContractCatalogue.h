#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/Readers/EffectValues.h"
#include "content/Readers/ItemAssets.h"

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
    // A name of EffectKinds::All().
    std::string executor;
    // The values of its effect, as the executor kind lists them.
    EffectValues effect;
};

// The objects the effects place, as contracts.json tunes them ("objects").
struct EffectObjects {
    // Barbed wire: the speed factor inside.
    float wireSlowdown = 0.5f;
    // A fire wall: damage per hit and seconds between hits.
    float fireWallDamage = 8;
    float fireWallRate = 0.5f;
    // The oil trail: speed taken off, seconds between pieces, a piece's life.
    float oilSlowdown = 1.5f;
    float trailInterval = 0.2f;
    float trailLifetime = 3;
    // The fire trail's burn.
    float fireTrailDamage = 5;
    float fireTrailRate = 0.5f;
};

// data/contracts.json: how many contract buttons a battle has, what each hand-in pays, and the
// contracts.
struct ContractBook {
    int buttons = 1;
    int reward = 0;
    EffectObjects objects;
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
    // The values of the contract's effect; empty for a contract not of the catalogue.
    static const EffectValues& EffectOf(const TaskRequirement& task);
    static const EffectObjects& Objects();
    static int Buttons();
    static int Reward();
};

// Reads and checks contracts.json of the data folder `root`; throws a DataError.
ContractBook ReadContracts(const std::filesystem::path& root, const ItemNames& items);

} // namespace content
