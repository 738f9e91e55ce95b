#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Gameplay/Save/GameSaveData.h"

namespace eng {
class Text;
}

// A balance of the whole run kept in the save record (money, upgrade points). Read from the
// record on the first frame, shown on the active label of its name in each scene (looked for
// again after every scene load) and written back into the record and the file when the keeper
// that owns it says so; when a change is saved is the keeper's rule. Only the run's instance
// acts; a later copy that lost the claim stays silent.
class SavedBalance : public eng::Component {
public:
    int Balance() const { return balance_; }

    void DumpSections(nlohmann::json& root) const override;

protected:
    // `labelName`: the labels it shows on; `field`: its member of the save record; `dumpName`:
    // its key under "balances" in the state dump.
    SavedBalance(std::string labelName, int GameSaveData::*field, std::string dumpName);

    // Whether this copy is the run's keeper.
    virtual bool IsRunInstance() const = 0;
    // After the balance was loaded or changed.
    virtual void RaiseChanged() = 0;

    // Adds (stopping at the top of an int), shows and tells; with `save` the record and the file
    // get the new balance first.
    void Add(int amount, bool save);
    // Refused (false; nothing changes, nothing is saved) below `amount`; otherwise spends and saves.
    bool Spend(int amount);
    // Writes the balance into the record and saves the record.
    void SaveBalance();
    // Looks for the active label again and shows the balance on it.
    void FindLabelAndShow();

    void OnActivate() override;
    void OnFirstFrame() override;

private:
    void OnSceneLoaded(const std::string& scene);
    void Show();

    std::string labelName_;
    int GameSaveData::*field_;
    std::string dumpName_;
    int balance_ = 0;
    // Found by name, never set by hand; reads as empty once its scene is gone.
    eng::Ref<eng::Text> label_;
};
