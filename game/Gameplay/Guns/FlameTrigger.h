#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class EnemyHealth;

// The damage volume of a flame thrower's flame: who is inside it, each enemy once however many
// of its colliders touch the flame, in order of entry (the dead included, until they leave).
class FlameTrigger : public eng::Component {
public:
    // One burst: every enemy inside gets the impact effect at its position and `dmg`.
    void SetDamageToEnemies(float dmg);
    const std::vector<eng::Ref<EnemyHealth>>& Enemies() const { return _enemies; }

    void OnTriggerBegin(eng::Collider& other) override;
    void OnTriggerEnd(eng::Collider& other) override;

protected:
    void OnActivate() override;

private:
    void Forget(size_t index);
    // The entry's index, or the list's size when it is not held.
    size_t IndexOf(const EnemyHealth& enemy) const;

    std::vector<eng::Ref<EnemyHealth>> _enemies;
    // How many colliders of each entry touch the volume: it leaves with the last one.
    std::vector<int> _touching;
};
