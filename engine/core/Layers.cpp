/*
 * Keeps the running engine's layer names in a service table and gives a new name the lowest free
 * index.
 */
#include "engine/core/Layers.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"

namespace eng {

struct Layers::Table final : EngineSystem {
    // Only place 0 is filled; the other 31 start empty, which marks them as free.
    std::array<std::string, Layers::kCount> names{"Default"};
};

Layers::Table& Layers::T() {
    return Engine::Get().Service<Table>();
}

int Layers::Find(std::string_view name) {
    auto& n = T().names;
    for (int i = 0; i < kCount; ++i)
        if (!n[i].empty() && n[i] == name) return i;
    return -1;
}

int Layers::NameToLayer(std::string_view name) {
    if (int i = Find(name); i >= 0) return i;
    auto& n = T().names;
    for (int i = 0; i < kCount; ++i)
        if (n[i].empty()) {
            n[i] = std::string(name);
            return i;
        }
    Log::Error("No free layer for '" + std::string(name) + "'");
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return T().names[layer];
}

unsigned Layers::Mask(std::string_view name) {
    int i = NameToLayer(name);
    // Asking for a mask also adds an unknown name. Index 3 gives 1u << 3 = 8; a full table gives
    // 0, which avoids a shift by -1.
    return i < 0 ? 0u : (1u << i);
}

} // namespace eng
