#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/Contracts/TaskAvailabilityController.h"
#include "game/Contracts/TaskExecutorBase.h"
#include "game/Contracts/TaskRequirement.h"
#include "tests/game/merge/MergeBoardFixture.h"

class PlayerBaseGunSpawner;
class PlayerBaseManager;
class PlayerMoney;
class GameLoopManager;

// An executor that counts its effects and notes how the board looked when each ran.
class CountingExecutor : public TaskExecutorBase {
public:
    int executed = 0;
    // Board changes announced before each effect, and the items left then.
    std::vector<int> isSettedAtEffect;
    const int* isSetted = nullptr;

protected:
    void OnExecuted() override;
};

// The board of MergeBoardFixture with contract buttons above it, the money and level keepers,
// the base's gun points and contracts made for the test.
class ContractFixture : public MergeBoardFixture {
protected:
    struct Need {
        ItemType type;
        int level;
        int count = 1;
    };

    ContractFixture();
    ~ContractFixture() override;

    TaskRequirement& Contract(const std::string& title, std::vector<Need> needs, int chance = 50,
                              bool repeated = false);
    // An executor of the contract, listening from now on.
    CountingExecutor* Executor(const TaskRequirement& task);
    // A contract button at a canvas position, paying `moneyPlus`.
    TaskAvailabilityController* Button(eng::Vec2 pos = {-250, 640}, int moneyPlus = 15);
    // The button offering this contract (its only one), settled in view.
    TaskAvailabilityController* Offering(const TaskRequirement& task);
    // Taps the button where a player would, then lets the tap's frame pass.
    void TapButton(TaskAvailabilityController& c);
    eng::Vec2 ButtonCenter(TaskAvailabilityController& c);
    // The colour of the count label of the button's i-th requirement icon.
    eng::Color LabelColour(TaskAvailabilityController& c, int i);
    int Money() const;
    // Deploys guns on the base until only `free` of its gun points are left.
    void FillGunPointsLeaving(int free);

    static constexpr int kGunPoints = 3;
    // The base, its gun points and the four guns the deploys place.
    PlayerBaseManager* base = nullptr;
    PlayerBaseGunSpawner* gunPoints = nullptr;
    GameLoopManager* loop = nullptr;
    eng::RectTransform* moneyTarget = nullptr;

private:
    std::deque<TaskRequirement> contracts_;
    eng::Template iconTemplate_;
    eng::Template diamondTemplate_;
    eng::Template gun_;
};
