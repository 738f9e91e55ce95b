#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/Contracts/TaskExecutorBase.h"

namespace eng {
class GameObject;
}

// The effect of a contract whose objects the level has prepared: every active object with the
// executor's tag holds its effect as an inactive first child, which the hand-in shows.
class PreparedObjectsExecutor : public TaskExecutorBase {
public:
    const std::string& Tag() const { return _tag; }

protected:
    explicit PreparedObjectsExecutor(std::string tag) : _tag(std::move(tag)) {}
    void OnExecuted() override;
    // The tagged objects the last hand-in found.
    const std::vector<eng::Ref<eng::GameObject>>& Found() const { return _found; }

private:
    std::string _tag;
    std::vector<eng::Ref<eng::GameObject>> _found;
};
