#pragma once
#include "engine/core/Event.h"
#include "engine/core/Keeper.h"
#include "game/Gameplay/Save/SavedBalance.h"

// The money balance of the whole run, shown on the active label named "MoneyText". Money earned
// in a level is added at once but saved only when the level ends; buying and the level's reward
// save at once. The battle's money label is found again when the battle starts.
class PlayerMoney : public SavedBalance, public eng::RunKeeper<PlayerMoney> {
public:
    PlayerMoney();

    int CurrentMoney() const { return Balance(); }
    // After every change of the balance, and once after loading it.
    eng::Event<> OnMoneyChange;

    // Adds and saves.
    void AddMoney(int amount);
    // Adds without saving: money earned during a level.
    void AddMoneyInGame(int amount);
    // Refused (false, nothing changes) when the balance is below `amount`; otherwise spends and saves.
    bool SpendMoney(int amount);
    // Writes the balance into the save record and saves.
    void SaveMoney();

    // The battle has started: its money label may have just become active.
    void OnGameStarted();

protected:
    void OnCreate() override;
    // The battle's money label is found once the merge phase shows it.
    void OnActivate() override;
    bool IsRunInstance() const override { return IsInstance(); }
    void RaiseChanged() override { OnMoneyChange.Raise(); }
};
