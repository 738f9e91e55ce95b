#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"

namespace eng {

// The active components of one kind, in the order they became active, for code that visits
// all of them every frame (the renderer, the camera brain) without scanning the scene. A
// component joins in its activation hook and leaves in its deactivation hook. Each set is a
// service of the running engine.
template <class T>
class ActiveSet final : public EngineSystem {
public:
    static const std::vector<T*>& All() { return Get().items_; }
    static void Add(T* item) { Get().items_.push_back(item); }
    static void Remove(T* item) { std::erase(Get().items_, item); }

private:
    static ActiveSet& Get() { return Engine::Get().Service<ActiveSet>(); }
    std::vector<T*> items_;
};

} // namespace eng
