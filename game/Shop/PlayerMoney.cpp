#include "game/Shop/PlayerMoney.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Keeper.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/SaveManager.h"
#include "game/Merge/MergeManager.h"
#include "game/UI/FindActiveLabel.h"

void PlayerMoney::OnCreate() {
    ClaimKeeper(this);
}

void PlayerMoney::OnActivate() {
    if (!IsInstance()) return;
    eng::Engine::Get().scenes().loaded.Add(this, &PlayerMoney::OnSceneLoaded);
    MergeManager::OnGameStarted.Add(this, &PlayerMoney::OnGameStarted);
}

void PlayerMoney::OnDeactivate() {
    eng::Engine::Get().scenes().loaded.Remove(this, &PlayerMoney::OnSceneLoaded);
    MergeManager::OnGameStarted.Remove(this, &PlayerMoney::OnGameStarted);
}

void PlayerMoney::OnFirstFrame() {
    if (!IsInstance()) return;
    currentMoney_ = SaveManager::SaveData().playerMoney;
    FindMoneyText();
    UpdateText();
    OnMoneyChange.Raise();
}

void PlayerMoney::AddMoney(int amount) {
    currentMoney_ += amount;
    SaveMoney();
    Changed();
}

void PlayerMoney::AddMoneyInGame(int amount) {
    currentMoney_ += amount;
    Changed();
}

bool PlayerMoney::SpendMoney(int amount) {
    if (currentMoney_ < amount) return false;
    currentMoney_ -= amount;
    SaveMoney();
    Changed();
    return true;
}

void PlayerMoney::SaveMoney() {
    SaveManager::SaveData().playerMoney = currentMoney_;
    SaveManager::Save();
}

void PlayerMoney::Changed() {
    UpdateText();
    OnMoneyChange.Raise();
}

void PlayerMoney::OnGameStarted() {
    FindMoneyText();
    UpdateText();
}

void PlayerMoney::OnSceneLoaded(const std::string&) {
    FindMoneyText();
    UpdateText();
}

void PlayerMoney::DumpSections(nlohmann::json& root) const {
    if (!IsInstance()) return;
    root["balances"]["money"] = currentMoney_;
}

// A label of another scene that is not active keeps the one found before.
void PlayerMoney::FindMoneyText() {
    if (eng::Text* label = FindActiveLabel("MoneyText")) text = label;
}

void PlayerMoney::UpdateText() {
    if (text) text->text = std::to_string(currentMoney_);
}
