#pragma once
#include <map>
#include <string>

namespace eng {
class GameObject;
}
class TaskExecutorBase;
class TaskRequirement;

namespace content {

// The effects a contract can name as its executor, by the name contracts.json uses.
class ContractExecutors {
public:
    using Add = TaskExecutorBase* (*)(eng::GameObject& on, const TaskRequirement& task);
    struct Kind {
        Add add = nullptr;
        // The exact title a deploy contract must carry, for the deploy executors; else null.
        const char* deployTitle = nullptr;
    };
    using Kinds = std::map<std::string, Kind, std::less<>>;

    static const Kinds& All();
};

} // namespace content
