#include "game/Upgrades/UpgradePowerCounter.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/UI/Pulse.h"

// A stored count that is not a whole number counts as none.
void UpgradePowerCounter::OnCreate() {
    _currentPowerUpgrade = eng::Prefs::GetInt(_parametrName, 0);
    if (_currentPowerUpgrade < 0) {
        eng::Log::Warning("The power count \"" + _parametrName + "\" is below 0; counting from 0");
        _currentPowerUpgrade = 0;
    }
}

void UpgradePowerCounter::OnFirstFrame() {
    ShowPower();
}

void UpgradePowerCounter::UpdatePower() {
    ++_currentPowerUpgrade;
    eng::Prefs::SetInt(_parametrName, _currentPowerUpgrade);
    ShowPower();
}

void UpgradePowerCounter::ShowPower() {
    if (!_powerText) return;
    _powerText->text = std::to_string(Power());
    Pulse(_powerText->gameObject());
}
