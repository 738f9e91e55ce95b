#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A car's ram: every collision that begins with an enemy deals `_dmg` times the battle's bumper
// factor, whether or not the bumper is shown. The bumper itself is shown once the bumper contract
// is in the battle, also on cars made after it.
class CarBumperDamage : public eng::Component {
public:
    float _dmg = 15;
    eng::Ref<eng::GameObject> _bumper;

    void ActivateBumper();

    void OnCollisionBegin(const eng::Collision& collision) override;

protected:
    void OnActivate() override;
};
