/*
 * Keeps a count of purchases in the preferences and derives the power from it; the power itself is
 * not stored, so a changed start or step also applies to old counts.
 */
#include "game/Upgrades/UpgradePowerCounter.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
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

int UpgradePowerCounter::Power() const {
    // Start 100, step 10 and count 3 give 130.
    return eng::Mathf::ClampToInt(_startPower + static_cast<long long>(_powerStep) * _currentPowerUpgrade);
}

void UpgradePowerCounter::UpdatePower() {
    // The 1LL widens the sum, so a count at the top of an int stays there instead of overflowing.
    _currentPowerUpgrade = eng::Mathf::ClampToInt(_currentPowerUpgrade + 1LL);
    eng::Prefs::SetInt(_parametrName, _currentPowerUpgrade);
    ShowPower();
}

void UpgradePowerCounter::ShowPower() {
    if (!_powerText) return;
    _powerText->text = std::to_string(Power());
    Pulse(_powerText->gameObject());
}
