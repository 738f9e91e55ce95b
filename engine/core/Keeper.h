#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

namespace eng {

// For an object that must exist once for the whole run: the first copy becomes the instance
// and survives scene loads; a later copy (a scene that holds one again) destroys itself.
// Returns whether `self` is the instance.
template <class T>
bool ClaimKeeper(Ref<T>& instance, T* self) {
    if (T* existing = instance.Get(); existing && existing != self) {
        Engine::Get().Destroy(self->gameObject());
        return false;
    }
    instance = self;
    Engine::Get().KeepAcrossLoads(self->gameObject());
    return true;
}

} // namespace eng
