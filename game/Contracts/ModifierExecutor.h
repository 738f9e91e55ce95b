#pragma once
#include <string>

#include "game/Contracts/TaskExecutorBase.h"

class DamageUpgradeManager;

// The effect of a contract that changes the battle's modifiers. Without a modifiers keeper in
// the battle the effect is told in the log and skipped.
class ModifierExecutor : public TaskExecutorBase {
protected:
    explicit ModifierExecutor(std::string name) : _name(std::move(name)) {}
    void OnExecuted() override;
    // The change, on the battle's modifiers.
    virtual void Change(DamageUpgradeManager& modifiers) = 0;

private:
    std::string _name;
};
