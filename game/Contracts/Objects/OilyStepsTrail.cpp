/*
 * Adds up frame time and, once the interval is reached, copies the current piece at this object's
 * position and hands the copy to a delayed destroy. The switch to fire only changes which template
 * later drops use, so oil already lying stays oil.
 */
#include "game/Contracts/Objects/OilyStepsTrail.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "game/Contracts/Objects/EffectsSection.h"

void OilyStepsTrail::SetFireTemplate() {
    if (!fireTrailTemplate) {
        eng::Log::Warning("OilyStepsTrail: no fire trail piece; the trail stays oil");
        return;
    }
    _fire = true;
}

const eng::Template* OilyStepsTrail::Piece() const {
    return _fire ? fireTrailTemplate : trailTemplate;
}

void OilyStepsTrail::OnUpdate() {
    _timer += eng::Time::deltaTime();
    if (_timer < spawnInterval) return;
    // The remainder is dropped: the next piece waits a whole interval from now.
    _timer = 0;
    const eng::Template* piece = Piece();
    // With no template for the current kind the timer has still restarted, and nothing is dropped.
    if (!piece) return;
    eng::GameObject* copy = piece->Instantiate(transform().position(), eng::Quat::Identity());
    eng::Destroy(copy, trailLifetime);
}

void OilyStepsTrail::DumpSections(nlohmann::json& root) const {
    EffectsSection::Count(root, _fire ? "fireTrails" : "oilTrails");
}

void OilyStepsTrail::DumpState(nlohmann::json& self) const {
    self["piece"] = _fire ? "fire" : "oil";
}
