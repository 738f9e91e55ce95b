#pragma once
#include <string>
#include <string_view>

namespace eng {

// Up to 32 named layers. "Default" is layer 0; names are added as the game first asks for them,
// so a name always maps to the same index for the rest of the run. The table belongs to the
// running engine: a new engine knows only "Default".
class Layers {
public:
    static constexpr int kCount = 32;
    // The index of a named layer, adding it when new; -1 when all 32 are taken.
    static int NameToLayer(std::string_view name);
    // The index of a layer that already exists, or -1.
    static int Find(std::string_view name);
    static std::string LayerToName(int layer);
    static unsigned Mask(std::string_view name);

private:
    // The engine service that holds the running engine's names.
    struct Table;
    static Table& T();
};

} // namespace eng
