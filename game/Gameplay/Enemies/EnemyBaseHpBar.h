#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Image;
}

class EnemyHealth;

// An enemy base's health bar in the battle interface. It is made on the base's first frame,
// after the base reported its full health, so it shows its template's fill until the first hit.
// It follows the base while the interface is still hidden; hidden again later, it catches up
// with the base when it is shown.
class EnemyBaseHpBar : public eng::Component {
public:
    void SetupEnemyBase(EnemyHealth* enemyHealth);
    // The fill follows the health's fraction (the image keeps it within 0..1).
    void UpdateVisual(float value);

    // Template field.
    eng::Ref<eng::Image> _fill;

    EnemyHealth* Base() const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Listen(bool on);

    eng::Ref<EnemyHealth> _enemyHealth;
    bool _listening = false;
};
