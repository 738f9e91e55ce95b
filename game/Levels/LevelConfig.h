#pragma once
#include <vector>

namespace eng {
class Template;
}
class TaskRequirement;

// One level: the template copied into "GameScene" and the contracts it deals. Configuration
// assets live for the whole run, so they point at each other plainly.
struct LevelConfig {
    const eng::Template* levelTemplate = nullptr;
    std::vector<const TaskRequirement*> allTasks;
};
