#pragma once
#include "engine/core/Component.h"

// The restart control: the same level again, with the selection unchanged.
class RestartManager : public eng::Component {
public:
    void LoadGameScene();
};
