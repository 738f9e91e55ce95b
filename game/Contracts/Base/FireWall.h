#pragma once
#include "game/Contracts/Base/PreparedObjectsExecutor.h"

// Lights the fire walls the level has prepared: the first child of every object tagged "Wall".
class FireWall : public PreparedObjectsExecutor {
public:
    FireWall();
    const std::vector<eng::Ref<eng::GameObject>>& walls() const { return Found(); }
};
