/*
 * Builds the run's list of bought contracts by matching the save's bought names against the shop's
 * catalogue, and dumps their titles. OnCreate claims the keeper's place, and the first-frame fill
 * and the dump then run only in the instance that holds it. Filling twice does no harm, since a
 * contract already held is not added again.
 */
#include "game/Shop/BoughtTaskRegistry.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/TaskShopItemData.h"

void BoughtTaskRegistry::OnCreate() {
    ClaimKeeper(this);
}

// The save has been loaded by now: the menu start and the tutorial gate load it on their first
// frames, which come first.
void BoughtTaskRegistry::OnFirstFrame() {
    if (!IsInstance()) return;
    AddBoughtItems(_catalogue);
}

void BoughtTaskRegistry::AddBoughtTask(const TaskRequirement* task) {
    if (!task) {
        eng::Log::Warning("A bought contract without its contract asset is skipped");
        return;
    }
    if (std::find(_boughtTasks.begin(), _boughtTasks.end(), task) == _boughtTasks.end()) _boughtTasks.push_back(task);
}

void BoughtTaskRegistry::AddBoughtItems(const std::vector<const TaskShopItemData*>& catalogue) {
    const std::vector<std::string>& bought = SaveManager::SaveData().boughtTaskNames;
    // Contracts come in catalogue order, not in the order they were bought. Null entries are
    // skipped.
    for (const TaskShopItemData* item : catalogue)
        if (item && std::find(bought.begin(), bought.end(), item->itemName) != bought.end())
            AddBoughtTask(item->taskUnlocked);
}

void BoughtTaskRegistry::DumpSections(nlohmann::json& root) const {
    if (!IsInstance()) return;
    nlohmann::json titles = nlohmann::json::array();
    for (const TaskRequirement* task : _boughtTasks) titles.push_back(task->taskName);
    root["boughtContracts"] = std::move(titles);
}
