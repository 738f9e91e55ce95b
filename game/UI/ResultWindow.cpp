/*
 * Puts the amounts of a result on their labels, then shows or hides the lines around them. Each
 * entry point sets both lines, so the outcome does not depend on an earlier call.
 */
#include "game/UI/ResultWindow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/UI/RollingNumber.h"

void ResultWindow::SetShown(const eng::Ref<eng::GameObject>& line, bool shown) {
    if (line) line->SetActive(shown);
}

void ResultWindow::SetNumber(const eng::Ref<eng::Text>& label, int value) {
    if (!label) return;
    // A rolling label counts up to the amount; a plain one shows it at once.
    if (RollingNumber* rolling = label->gameObject()->GetComponent<RollingNumber>())
        rolling->RollTo(value);
    else
        label->text = std::to_string(value);
}

void ResultWindow::ShowResWin(int upgrade, int point) {
    SetNumber(_upgradeRes, upgrade);
    SetNumber(_pointRes, point);
    SetShown(_point, true);
    SetShown(_upgrade, true);
}

void ResultWindow::ShowResLose(int point) {
    SetNumber(_pointRes, point);
    SetShown(_point, true);
    // Hidden explicitly, as an earlier win may have shown it; its label keeps the old number.
    SetShown(_upgrade, false);
}
