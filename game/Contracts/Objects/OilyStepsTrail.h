#pragma once
#include "engine/core/Component.h"

namespace eng {
class Template;
}

// On a car's oil object: while the object is shown, drops a trail piece where it stands every
// `spawnInterval` seconds, each gone after `trailLifetime` seconds. Oil at first; fire once the
// trail has been told to burn.
class OilyStepsTrail : public eng::Component {
public:
    // From now on the fire piece is dropped (kept on oil, with a word in the log, without one).
    void SetFireTemplate();
    bool IsFire() const { return _fire; }
    // The piece the next drop copies.
    const eng::Template* Piece() const;

    // Template fields.
    const eng::Template* trailTemplate = nullptr;
    const eng::Template* fireTrailTemplate = nullptr;
    float spawnInterval = 0.2f;
    float trailLifetime = 3;

    void DumpState(nlohmann::json& self) const override;
    // battle.effects.oilTrails or .fireTrails: the cars dropping one now.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnUpdate() override;

private:
    float _timer = 0;
    bool _fire = false;
};
