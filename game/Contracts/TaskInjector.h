#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Keeper.h"

struct LevelConfig;
class TaskAvailabilityController;
class TaskRequirement;

// Deals a level's contracts over its contract buttons once the merge phase asks: the level's
// own contracts and the bought ones, shuffled, gun deploys first and repeated contracts first
// within each group, handed out in turn; then every button offers its first contract.
class TaskInjector : public eng::Component, public eng::SceneKeeper<TaskInjector> {
public:
    // Editor field: the level; the one the menu selected when left empty.
    const ::LevelConfig* _levelConfig = nullptr;

    const ::LevelConfig* LevelConfig() const { return _levelConfig; }
    void InjectTasks();
    // Contracts handed in on any button since the level began, as the level's tally counts them.
    int HandedIn() const;

    // The "contracts" member of the "battle" section: every button and the hand-ins.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    std::vector<const TaskRequirement*> TaskList() const;
    static void SortForDealing(std::vector<const TaskRequirement*>& tasks);
    static void Deal(const std::vector<const TaskRequirement*>& tasks,
                     const std::vector<TaskAvailabilityController*>& controllers);
    template <class T>
    static void Shuffle(std::vector<T>& list);
    void OnTaskHandedIn(const TaskRequirement* task);
};
