#pragma once
#include <map>
#include <string>

#include "content/Readers/EffectValues.h"

namespace eng {
class GameObject;
}
class TaskExecutorBase;
class TaskRequirement;

namespace content {

// The executors that carry out the effects contracts name, by the names of EffectKinds::All(): each
// made on its object, bound to its contract, with the effect's values set on it.
class ContractExecutors {
public:
    using Add = TaskExecutorBase* (*)(eng::GameObject& on, const TaskRequirement& task, const EffectValues& values);
    using Adders = std::map<std::string, Add, std::less<>>;

    static const Adders& All();
};

} // namespace content
