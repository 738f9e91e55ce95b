#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

// The numbers of a win or lose window: the upgrade points line and the money line. A label that
// carries a RollingNumber counts up to its amount.
class ResultWindow : public eng::Component {
public:
    void ShowResWin(int upgrade, int point);
    // A lost level earns no upgrade points: that line is hidden.
    void ShowResLose(int point);

    // Editor fields.
    eng::Ref<eng::Text> _upgradeRes;
    eng::Ref<eng::Text> _pointRes;
    eng::Ref<eng::GameObject> _upgrade;
    eng::Ref<eng::GameObject> _point;

private:
    static void SetShown(const eng::Ref<eng::GameObject>& line, bool shown);
    static void SetNumber(const eng::Ref<eng::Text>& label, int value);
};
