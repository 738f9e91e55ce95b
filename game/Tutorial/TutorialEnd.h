#pragma once
#include "engine/core/Component.h"

// Marks the first-run tutorial done, and saves, as soon as it is made: the tutorial scene makes it
// once the player has been through it.
class TutorialEnd : public eng::Component {
protected:
    void OnCreate() override;
};
