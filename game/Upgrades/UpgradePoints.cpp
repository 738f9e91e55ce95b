#include "game/Upgrades/UpgradePoints.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Keeper.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/SaveManager.h"
#include "game/UI/FindActiveLabel.h"

void UpgradePoints::OnCreate() {
    ClaimKeeper(this);
}

void UpgradePoints::OnActivate() {
    if (!IsInstance()) return;
    eng::Engine::Get().scenes().loaded.Add(this, &UpgradePoints::OnSceneLoaded);
}

void UpgradePoints::OnDeactivate() {
    eng::Engine::Get().scenes().loaded.Remove(this, &UpgradePoints::OnSceneLoaded);
}

void UpgradePoints::OnFirstFrame() {
    if (!IsInstance()) return;
    currentPoints_ = SaveManager::SaveData().upgradePoints;
    UpdateText();
    OnPointChange.Raise();
}

void UpgradePoints::AddPoints(int amount) {
    currentPoints_ = eng::Mathf::ClampToInt(static_cast<long long>(currentPoints_) + amount);
    SaveAndShow();
}

bool UpgradePoints::SpendPoints(int amount) {
    if (currentPoints_ < amount) return false;
    currentPoints_ = eng::Mathf::ClampToInt(static_cast<long long>(currentPoints_) - amount);
    SaveAndShow();
    return true;
}

void UpgradePoints::SaveAndShow() {
    SaveManager::SaveData().upgradePoints = currentPoints_;
    SaveManager::Save();
    UpdateText();
    OnPointChange.Raise();
}

void UpgradePoints::DumpSections(nlohmann::json& root) const {
    if (!IsInstance()) return;
    root["balances"]["upgradePoints"] = currentPoints_;
}

// A scene without the label keeps the one found before.
void UpgradePoints::OnSceneLoaded(const std::string&) {
    if (eng::Text* label = FindActiveLabel("UpgradePointsText")) text = label;
    UpdateText();
}

void UpgradePoints::UpdateText() {
    if (text) text->text = std::to_string(currentPoints_);
}
