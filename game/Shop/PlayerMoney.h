#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

// The money balance of the whole run. Read from the save once, on the first frame; money earned
// in a level is added at once but saved only when the level ends. Shown on the active label
// named "MoneyText", found again after each scene load and when the battle starts.
class PlayerMoney : public eng::Component, public eng::RunKeeper<PlayerMoney> {
public:
    int CurrentMoney() const { return currentMoney_; }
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

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;

private:
    void OnSceneLoaded(const std::string& scene);
    void FindMoneyText();
    void UpdateText();
    void Changed();
    int currentMoney_ = 0;
    // Found by name, never set by hand; reads as empty once its scene is gone.
    eng::Ref<eng::Text> text;
};
