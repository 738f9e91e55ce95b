#pragma once
#include "engine/core/Component.h"

// The first-run gate: a player whose save says the tutorial is not done is sent to "Tutorial".
class TutorialSetup : public eng::Component {
protected:
    void OnFirstFrame() override;
};
