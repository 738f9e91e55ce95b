#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

// What the running level's battlefield is: the level it was laid out for, its slabs of ground and
// the solid pieces on it (rocks and obstacles, which refuse a route drawn over them and which
// units walk round). It tells the state dump where the solids show on the screen, so a bot or a
// test can keep a route clear of them.
class FieldLayout : public eng::Component {
public:
    // Template fields.
    std::string _level;
    int _groundAreas = 0;
    std::vector<eng::Ref<eng::GameObject>> _rocks;
    std::vector<eng::Ref<eng::GameObject>> _obstacles;

    // battle.field: level, groundAreas, and per rock and obstacle its screen rectangle.
    void DumpSections(nlohmann::json& root) const override;
};
