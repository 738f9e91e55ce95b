/*
 * Follows the base's health frame by frame: finds the base, shows its numbers, then tests them
 * against the low line. Show keeps the last values in _health and _full, which the low test and
 * the dumps read. _low remembers the side of the line the health was on, so Warn runs only on a
 * crossing and not on every low frame.
 */
#include "game/UI/PlayerBaseHeaderBar.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Gameplay/Health/PlayerHealth.h"

PlayerHealth* PlayerBaseHeaderBar::Base() {
    if (PlayerHealth* base = _base.Get()) return base;
    // The level's battlefield is copied in after the header is built: the base is looked up until
    // it is there.
    for (PlayerHealth* health : eng::Engine::Get().FindAll<PlayerHealth>())
        if (health->PLayerType() == ::PLayerType::Base) {
            // The first base found is kept, which spares the search on later frames.
            _base = health;
            return health;
        }
    return nullptr;
}

void PlayerBaseHeaderBar::OnUpdate() {
    PlayerHealth* base = Base();
    if (!base) return;
    // Show comes first because the test below reads what it stores. The bar's colour therefore
    // turns one frame after the crossing.
    Show(base->CurrentHealth(), base->StartHealth());
    // With a full health of 200 and a share of 0.3 the line lies at 60: 59 is low, 61 is not.
    const bool low = _full > 0 && _health < _lowShare * _full;
    if (low != _low) Warn(low);
}

void PlayerBaseHeaderBar::Show(float health, float full) {
    _health = health;
    _full = full;
    if (eng::Image* fill = _fill.Get()) {
        fill->SetFillAmount(full > 0 ? health / full : 0);
        // Low, the bar blinks between red and a paler red in real time, as it does while the
        // battle stands still behind a result window.
        const bool bright = std::fmod(eng::Time::unscaledTime(), 2.0 * _flashSeconds) < _flashSeconds;
        // With 0.25 flash seconds a cycle lasts 0.5: at 0.6 s the remainder is 0.1 and the bar is
        // red, at 0.8 s it is 0.3 and the bar is pale.
        fill->color = !_low ? _normalColor : bright ? _lowColor : eng::Color{1, 0.7f, 0.65f, 1};
    }
    // Rounded up, so a base with 0.4 health left shows 1 and not 0.
    if (eng::Text* number = _number.Get()) number->text = std::to_string(static_cast<int>(std::ceil(health)));
}

void PlayerBaseHeaderBar::Warn(bool low) {
    _low = low;
    // A rise only clears the state, and a fall straight to zero gives no warning.
    if (!low || _health <= 0) return;
    ++_warnings;
    if (eng::AudioSource* warning = _warningSource.Get()) warning->Play();
}

void PlayerBaseHeaderBar::DumpState(nlohmann::json& self) const {
    self["low"] = _low;
    self["warnings"] = _warnings;
}

void PlayerBaseHeaderBar::DumpSections(nlohmann::json& root) const {
    if (!gameObject()->activeInHierarchy()) return;
    nlohmann::json& bar = root["battle"]["baseBar"];
    bar["health"] = _health;
    bar["maxHealth"] = _full;
    bar["fill"] = _fill ? _fill->fillAmount() : 0.0f;
    bar["number"] = _number ? _number->text : std::string();
    bar["low"] = _low;
    bar["flashing"] = _low;
    bar["warnings"] = _warnings;
    if (const auto* rect = gameObject()->GetComponent<eng::RectTransform>()) bar["rect"] = ScreenRectJson(*rect);
}
