/*
 * Waits for the watched health's death, then leaves an effect behind and destroys its own object.
 */
#include "game/Gameplay/Health/PlayerDestroyableObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/Gameplay/Health/PlayerHealth.h"

void PlayerDestroyableObject::OnActivate() {
    if (PlayerHealth* health = _playerHealth.Get())
        ListenWhileActive(health->OnDie, &PlayerDestroyableObject::Die);
    else
        eng::Log::Error("PlayerDestroyableObject: no health to watch on " + gameObject()->name());
}

void PlayerDestroyableObject::Die() {
    // The effect is a separate copy without a parent, so it is not removed along with this object.
    if (_destroyVFX) _destroyVFX->Instantiate(transform().position(), eng::Quat::Identity());
    eng::Destroy(gameObject());
}
