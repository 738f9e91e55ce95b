/*
 * Holds one integer of the save record as a working copy and shows it on a label. The first frame
 * copies the record's field in; from then on Add and Spend change the copy, and SaveBalance
 * carries it back to the record and the file. A change finishes by redrawing the label and calling
 * RaiseChanged, so listeners find the new balance already in place.
 */
#include "game/Gameplay/Save/SavedBalance.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/UI/FindActiveLabel.h"
#include "game/UI/ShortNumber.h"

SavedBalance::SavedBalance(std::string labelName, int GameSaveData::*field, std::string dumpName)
    : labelName_(std::move(labelName)), field_(field), dumpName_(std::move(dumpName)) {}

void SavedBalance::OnActivate() {
    if (!IsRunInstance()) return;
    ListenWhileActive(eng::Engine::Get().scenes().loaded, &SavedBalance::OnSceneLoaded);
}

void SavedBalance::OnFirstFrame() {
    if (!IsRunInstance()) return;
    balance_ = SaveManager::SaveData().*field_;
    FindLabelAndShow();
    RaiseChanged();
}

void SavedBalance::Add(int amount, bool save) {
    // Summed as long long, since an int would overflow before the clamp: 2147483647 plus 1 stays
    // 2147483647.
    balance_ = eng::Mathf::ClampToInt(static_cast<long long>(balance_) + amount);
    if (save) SaveBalance();
    Show();
    RaiseChanged();
}

bool SavedBalance::Spend(int amount) {
    if (balance_ < amount) return false;
    balance_ = eng::Mathf::ClampToInt(static_cast<long long>(balance_) - amount);
    SaveBalance();
    Show();
    RaiseChanged();
    return true;
}

void SavedBalance::SaveBalance() {
    // The record must get the balance first, because Save writes the record and not balance_.
    SaveManager::SaveData().*field_ = balance_;
    SaveManager::Save();
}

void SavedBalance::OnSceneLoaded(const std::string&) {
    FindLabelAndShow();
}

// A scene without an active label of that name keeps the one found before.
void SavedBalance::FindLabelAndShow() {
    if (eng::Text* label = FindActiveLabel(labelName_)) label_ = label;
    Show();
}

void SavedBalance::Show() {
    if (label_) label_->text = ShortAmount(balance_);
}

void SavedBalance::DumpSections(nlohmann::json& root) const {
    if (!IsRunInstance()) return;
    root["balances"][dumpName_] = balance_;
}
