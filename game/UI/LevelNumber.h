#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

// The battle's level label, "Level <world>-<level>" counted from 1.
class LevelNumber : public eng::Component {
public:
    // Editor field.
    eng::Ref<eng::Text> _levelNumber;

protected:
    void OnCreate() override;
};
