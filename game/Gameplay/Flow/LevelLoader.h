#pragma once
#include "engine/core/Component.h"

// Copies the selected level's template into "GameScene" when the scene starts.
class LevelLoader : public eng::Component {
protected:
    void OnFirstFrame() override;
};
