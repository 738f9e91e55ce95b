#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "game/Contracts/TaskAvailabilityController.h"
#include "game/Contracts/TaskExecutorBase.h"
#include "game/Contracts/TaskRequirement.h"
#include "tests/game/merge/MergeBoardFixture.h"

#include "game/Gameplay/Weapon.h"

class PlayerBaseManager;
class PlayerBaseGunSpawner;
class PlayerMoney;
class GameLoopManager;

// A gun that never shoots, for filling the base's deploy points.
class QuietGun : public Weapon {
public:
    float FireRate() const override { return delay; }
    void FireRate(float value) override { delay = value; }
    float BaseFireRate() const override { return delay; }
    float delay = 1;

protected:
    void Shoot() override {}
};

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
    // Leaves the base `n` deploy points; call before any gun is deployed.
    void GunPoints(int n);

    PlayerBaseManager* gunPoints = nullptr;
    GameLoopManager* loop = nullptr;
    eng::RectTransform* moneyTarget = nullptr;

private:
    std::deque<TaskRequirement> contracts_;
    std::vector<eng::Template> guns_;
    PlayerBaseGunSpawner* gunSpawner_ = nullptr;
    eng::Template iconTemplate_;
    eng::Template diamondTemplate_;
};
