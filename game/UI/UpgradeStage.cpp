/*
 * Shows one of three looks; each setter passes all three flags to Show, so the previous look is
 * always switched off.
 */
#include "game/UI/UpgradeStage.h"

void UpgradeStage::SetDefault() {
    Show(true, false, false);
}

void UpgradeStage::SetActive() {
    Show(false, true, false);
}

void UpgradeStage::SetBought() {
    Show(false, false, true);
}

void UpgradeStage::Show(bool isDefault, bool isActive, bool isBought) {
    if (_default) _default->SetActive(isDefault);
    if (_active) _active->SetActive(isActive);
    if (_bought) _bought->SetActive(isBought);
}
