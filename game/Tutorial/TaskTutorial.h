#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/Tutorial/ButtonArrowPair.h"

// Arrows beside controls: each arrow shows once its control can be used, at most one new arrow a
// frame, and the first press of any control whose arrow was shown takes every arrow away for good.
class TaskTutorial : public eng::Component {
public:
    // Editor field.
    std::vector<ButtonArrowPair> buttonArrowPairs;
    bool anyArrowHidden = false;

protected:
    void OnUpdate() override;

private:
    void HideAll();
    void ShowNext();
};
