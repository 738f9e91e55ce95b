#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Template;
} // namespace eng
class HealthPool;

// How a base building of either side looks as it is hurt: fires once its health falls to the
// threshold (they burn on until it falls, a heal does not put them out), and at its fall the
// destroyed stage in place of the intact one, with a blast where it stood.
class BaseVisual : public eng::Component {
public:
    void CheckDamage(float percent);
    void Die();

    // Template fields.
    float _damagePercentToShowFire = 0.3f;
    // Hidden in the template.
    std::vector<eng::Ref<eng::GameObject>> _fires;
    eng::Ref<eng::GameObject> _activeStage;
    // Hidden in the template.
    eng::Ref<eng::GameObject> _dieStage;
    const eng::Template* _destroyParticle = nullptr;

protected:
    void OnActivate() override;
    // The health the building shows.
    virtual HealthPool* Health() const = 0;

private:
    void SetFires(bool shown);
};
