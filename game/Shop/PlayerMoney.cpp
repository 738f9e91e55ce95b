/*
 * Keeps the run's money on top of SavedBalance, the in-game variant passing false where AddMoney
 * passes true.
 */
#include "game/Shop/PlayerMoney.h"

#include "game/Merge/MergeManager.h"

PlayerMoney::PlayerMoney() : SavedBalance("MoneyText", &GameSaveData::playerMoney, "money") {}

void PlayerMoney::OnCreate() {
    ClaimKeeper(this);
}

void PlayerMoney::OnActivate() {
    SavedBalance::OnActivate();
    // Only the run's own instance listens, so a duplicate does not answer the battle's start.
    if (IsInstance()) ListenWhileActive(MergeManager::OnGameStarted, &PlayerMoney::OnGameStarted);
}

void PlayerMoney::AddMoney(int amount) {
    Add(amount, true);
}

void PlayerMoney::AddMoneyInGame(int amount) {
    Add(amount, false);
}

bool PlayerMoney::SpendMoney(int amount) {
    return Spend(amount);
}

void PlayerMoney::SaveMoney() {
    SaveBalance();
}

void PlayerMoney::OnGameStarted() {
    FindLabelAndShow();
}
