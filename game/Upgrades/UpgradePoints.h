#pragma once
#include "engine/core/Event.h"
#include "engine/core/Keeper.h"
#include "game/Gameplay/Save/SavedBalance.h"

// The upgrade-point balance of the whole run, shown on the label named "UpgradePointsText" of
// each scene. Every change is saved at once.
class UpgradePoints : public SavedBalance, public eng::RunKeeper<UpgradePoints> {
public:
    UpgradePoints();

    // After the balance was loaded or changed.
    eng::Event<> OnPointChange;
    int CurrentPoints() const { return Balance(); }

    // Adds and saves.
    void AddPoints(int amount);
    // Refused (false, nothing changes, nothing saved) with too few points; otherwise spends and saves.
    bool SpendPoints(int amount);
    bool IsEnoughPoints(int amount) const { return Balance() >= amount; }

protected:
    void OnCreate() override;
    bool IsRunInstance() const override { return IsInstance(); }
    void RaiseChanged() override { OnPointChange.Raise(); }
};
