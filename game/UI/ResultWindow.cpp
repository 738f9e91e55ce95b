#include "UI/ResultWindow.h"

#include <nlohmann/json.hpp>

void ResultWindow::SetShown(const eng::Ref<eng::GameObject>& line, bool shown) {
    if (line) line->SetActive(shown);
}

void ResultWindow::ShowResWin(int upgrade, int point) {
    upgradeText_ = std::to_string(upgrade);
    pointText_ = std::to_string(point);
    SetShown(_point, true);
    SetShown(_upgrade, true);
}

void ResultWindow::ShowResLose(int point) {
    pointText_ = std::to_string(point);
    SetShown(_point, true);
    SetShown(_upgrade, false);
}

void ResultWindow::DumpState(nlohmann::json& self) const {
    self["upgradeRes"] = upgradeText_;
    self["pointRes"] = pointText_;
}
