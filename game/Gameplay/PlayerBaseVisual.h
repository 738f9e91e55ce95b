#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng
class PlayerHealth;

// How the player's base looks as it is hurt: fires once its health falls to the threshold (they
// burn on after a heal), and at its death the destroyed stage in place of the intact one.
class PlayerBaseVisual : public eng::Component {
public:
    // Template fields.
    float _damagePercentToShowFire = 0.3f;
    eng::Ref<PlayerHealth> _playerHealth;
    // Hidden in the template.
    std::vector<eng::Ref<eng::GameObject>> _fires;
    eng::Ref<eng::GameObject> _activeStage;
    // Hidden in the template.
    eng::Ref<eng::GameObject> _dieStage;
    const eng::Template* _destroyParticle = nullptr;

    void CheckDamage(float percent);
    void Die();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void SetFires(bool shown);
};
