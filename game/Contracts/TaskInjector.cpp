/*
 * Gathers a level's contracts and spreads them over the contract buttons found in the scene.
 * InjectTasks runs the whole path: collect the list, shuffle it, sort it by rank, deal it in turn,
 * then refresh the buttons. The sort has to follow the shuffle, because it is stable and so keeps
 * the random order among equals. The number of hand-ins is held by LevelTally, not here; this
 * component only raises and reads it.
 */
#include "game/Contracts/TaskInjector.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Contracts/TaskAvailabilityController.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Flow/LevelTally.h"
#include "game/Levels/LevelConfig.h"
#include "game/Shop/BoughtTaskRegistry.h"
#include "game/UI/GameStartManager.h"

void TaskInjector::OnCreate() {
    // A second injector removes its own object and returns before registering, so the first one
    // stays the keeper.
    if (TaskInjector* existing = Instance(); existing && existing != this) {
        eng::Destroy(gameObject());
        return;
    }
    RegisterKeeper(this);
    if (!_levelConfig) _levelConfig = GameStartManager::SelectedLevelConfig();
}

void TaskInjector::OnActivate() {
    ListenWhileActive(TaskRequirement::OnAnyTaskCompleted, &TaskInjector::OnTaskHandedIn);
}

// Which contract it was does not matter: a repeated contract handed in twice counts as two.
void TaskInjector::OnTaskHandedIn(const TaskRequirement*) {
    ++LevelTally::Get().contractsHandedIn;
}

int TaskInjector::HandedIn() const {
    return LevelTally::Get().contractsHandedIn;
}

void TaskInjector::InjectTasks() {
    if (!_levelConfig) {
        eng::Log::Error("InjectTasks called, but LevelConfig is null!");
        return;
    }
    const std::vector<TaskAvailabilityController*> controllers =
        eng::Engine::Get().FindAll<TaskAvailabilityController>();
    // Deal takes a remainder by the number of buttons, so an empty list has to stop here.
    if (controllers.empty()) return;
    std::vector<const TaskRequirement*> tasks = TaskList();
    Shuffle(tasks);
    SortForDealing(tasks);
    Deal(tasks, controllers);
    // Refreshing waits for the whole deal, so no button refreshes on a half-filled list.
    for (TaskAvailabilityController* controller : controllers) controller->RefreshTasks();
}

// Needs a level, which InjectTasks has checked. Null entries are dropped here, so the sort may
// dereference each element.
std::vector<const TaskRequirement*> TaskInjector::TaskList() const {
    std::vector<const TaskRequirement*> tasks;
    for (const TaskRequirement* task : _levelConfig->allTasks)
        if (task) tasks.push_back(task);
    // Bought contracts join every level; one the level lists already is dealt once.
    if (BoughtTaskRegistry* bought = BoughtTaskRegistry::Instance())
        for (const TaskRequirement* task : bought->GetAllBoughtTasks())
            if (task && std::find(tasks.begin(), tasks.end(), task) == tasks.end()) tasks.push_back(task);
    return tasks;
}

template <class T>
void TaskInjector::Shuffle(std::vector<T>& list) {
    // Walks from the back, swapping a random entry into the last open place; four entries take
    // three swaps. The draw must stay below n, as list[n] lies past the end on the first pass.
    for (int n = static_cast<int>(list.size()); n > 1;) {
        const int k = eng::Random::Range(0, n);
        --n;
        std::swap(list[k], list[n]);
    }
}

void TaskInjector::SortForDealing(std::vector<const TaskRequirement*>& tasks) {
    // Gun deploys first, repeated contracts first within each group; equals keep the shuffle.
    auto rank = [](const TaskRequirement* t) {
        // The lower pair goes first: repeated deploy (0,0), single deploy (0,1), other repeated
        // (1,0), other single (1,1).
        return std::pair{TaskAvailabilityController::IsDeployTask(*t) ? 0 : 1, t->isRepeated ? 0 : 1};
    };
    std::stable_sort(tasks.begin(), tasks.end(),
                     [&](const TaskRequirement* a, const TaskRequirement* b) { return rank(a) < rank(b); });
}

void TaskInjector::Deal(const std::vector<const TaskRequirement*>& tasks,
                        const std::vector<TaskAvailabilityController*>& controllers) {
    // Asks all the buttons, not just the one whose turn it is, so a contract is not dealt to a
    // second button.
    auto held = [&](const TaskRequirement* task) {
        return std::any_of(controllers.begin(), controllers.end(),
                           [task](const TaskAvailabilityController* c) { return c->HasTask(task); });
    };
    size_t dealt = 0;
    for (const TaskRequirement* task : tasks) {
        if (held(task)) continue;
        // Only contracts really handed out move the turn on, so a skipped one costs no button its
        // share. Five contracts on three buttons go to 0, 1, 2, 0, 1.
        controllers[dealt % controllers.size()]->AddTask(task);
        ++dealt;
    }
}

void TaskInjector::DumpSections(nlohmann::json& root) const {
    if (Instance() != this) return;
    nlohmann::json buttons = nlohmann::json::array();
    for (const TaskAvailabilityController* controller : eng::Engine::Get().FindAll<TaskAvailabilityController>())
        buttons.push_back(controller->Describe());
    root["battle"]["contracts"] = {{"buttons", buttons}, {"handedIn", HandedIn()}};
}
