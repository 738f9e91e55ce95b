#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Text;
}

// The menu's power number: a start value that grows by a step with every upgrade bought. Its
// count lives in the preference store, apart from the save, so it outlasts a reset of the save.
class UpgradePowerCounter : public eng::Component {
public:
    // Counts one purchase, stores it and shows the new power with a pulse.
    void UpdatePower();
    // Counted wide: a count from a hand-edited store stops the number at the top of an int.
    int Power() const;

    // Editor fields.
    std::string _parametrName;
    eng::Ref<eng::Text> _powerText;
    int32_t _startPower = 0;
    int32_t _powerStep = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void ShowPower();
    int32_t _currentPowerUpgrade = 0;
};
