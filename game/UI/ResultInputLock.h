#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
}

// Keeps a result window's controls from a tap the player never meant for them: they take a tap
// only once the window has been open `_lockSeconds` of real time and the pointer has been let go
// since, so a drag or a press that began before (or just as) the window opened cannot land on
// them. Real time, as the battle stops behind the window.
class ResultInputLock : public eng::Component {
public:
    bool IsLocked() const { return _locked; }

    // Editor fields.
    std::vector<eng::Ref<eng::Button>> _buttons;
    float _lockSeconds = 0.5f;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnActivate() override;
    void OnUpdate() override;

private:
    void SetInteractable(bool interactable);
    bool _locked = true;
    double _openedAt = 0;
};
