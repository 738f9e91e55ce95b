#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

// The upgrade-point balance of the whole run. Read from the save once, on the first frame, and
// written back at every change; shown on the label named "UpgradePointsText" of each scene.
class UpgradePoints : public eng::Component, public eng::RunKeeper<UpgradePoints> {
public:
    // After the balance was loaded or changed.
    eng::Event<> OnPointChange;
    int CurrentPoints() const { return currentPoints_; }

    // Adds and saves.
    void AddPoints(int amount);
    // Refused (false, nothing changes, nothing saved) with too few points; otherwise spends and saves.
    bool SpendPoints(int amount);
    bool IsEnoughPoints(int amount) const { return currentPoints_ >= amount; }

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnFirstFrame() override;
    void OnDeactivate() override;

private:
    void OnSceneLoaded(const std::string& scene);
    void SaveAndShow();
    void UpdateText();
    int currentPoints_ = 0;
    // The label of the current scene; reads as empty once its scene is gone.
    eng::Ref<eng::Text> text;
};
