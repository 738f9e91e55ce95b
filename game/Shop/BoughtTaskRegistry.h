#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"

class TaskRequirement;
struct TaskShopItemData;

// The contracts the player has bought, for the whole run: each at most once, in the order they
// were added. Not saved itself: it is filled from the save's bought names and the shop's
// catalogue when the run starts, so levels deal them whether or not the shop was opened.
class BoughtTaskRegistry : public eng::Component, public eng::RunKeeper<BoughtTaskRegistry> {
public:
    // Adds the contract unless it is held already.
    void AddBoughtTask(const TaskRequirement* task);
    // The registry's own list, read by the contract injection.
    const std::vector<const TaskRequirement*>& GetAllBoughtTasks() const { return _boughtTasks; }
    int BoughtTasksCount() const { return static_cast<int>(_boughtTasks.size()); }
    // Adds the contract of every catalogue item whose name the save lists as bought.
    void AddBoughtItems(const std::vector<const TaskShopItemData*>& catalogue);

    // Editor field: the shop's catalogue.
    std::vector<const TaskShopItemData*> _catalogue;

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    std::vector<const TaskRequirement*> _boughtTasks;
};
