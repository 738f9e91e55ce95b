#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The numbers of a win or lose window: the upgrade points line and the money line.
class ResultWindow : public eng::Component {
public:
    void ShowResWin(int upgrade, int point);
    // A lost level earns no upgrade points: that line is hidden.
    void ShowResLose(int point);

    // Editor fields.
    eng::Ref<eng::GameObject> _upgrade;
    eng::Ref<eng::GameObject> _point;

    void DumpState(nlohmann::json& self) const override;

private:
    static void SetShown(const eng::Ref<eng::GameObject>& line, bool shown);

    std::string upgradeText_, pointText_;
};
