/*
 * Switches the buttons off at each activation and back on in the first update where the lock time
 * has passed and the pointer is up. After that the update does nothing until the window is
 * activated again.
 */
#include "game/UI/ResultInputLock.h"

#include <nlohmann/json.hpp>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

void ResultInputLock::OnActivate() {
    _openedAt = eng::Time::unscaledTime();
    _locked = true;
    SetInteractable(false);
}

void ResultInputLock::OnUpdate() {
    if (!_locked) return;
    if (eng::Time::unscaledTime() - _openedAt < _lockSeconds) return;
    // A press still held began before the controls opened: they wait for it to end.
    if (eng::EventSystem::current().pointer().pressed) return;
    _locked = false;
    SetInteractable(true);
}

void ResultInputLock::SetInteractable(bool interactable) {
    for (const auto& button : _buttons)
        if (eng::Button* b = button.Get()) b->interactable = interactable;
}

void ResultInputLock::DumpState(nlohmann::json& self) const {
    self["inputLocked"] = _locked;
    self["openSeconds"] = eng::Time::unscaledTime() - _openedAt;
}
