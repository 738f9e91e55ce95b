#pragma once
#include "game/Contracts/Base/PreparedObjectsExecutor.h"

// Shows the barbed wire the level has prepared: the first child of every object tagged "Wire".
class BarbaraWarya : public PreparedObjectsExecutor {
public:
    BarbaraWarya();
    const std::vector<eng::Ref<eng::GameObject>>& wires() const { return Found(); }
};
