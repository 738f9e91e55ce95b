#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Template;
}
class PlayerHealth;

// A player object that is simply gone when its health dies: an effect where it stood, then the
// object removed.
class PlayerDestroyableObject : public eng::Component {
public:
    // Template fields.
    eng::Ref<PlayerHealth> _playerHealth;
    // May be empty.
    const eng::Template* _destroyVFX = nullptr;

    void Die();

protected:
    void OnActivate() override;
};
