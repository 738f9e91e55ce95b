#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace eng {
class AudioSource;
class Image;
class Text;
} // namespace eng

class PlayerHealth;

// The player's base's health in the battle's header, always in view: a bar and its number. When
// the health falls below `_lowShare` of full the bar flashes and a warning sounds, once for each
// fall (a heal back above the line lets the next fall warn again, not every hit).
class PlayerBaseHeaderBar : public eng::Component {
public:
    bool IsLow() const { return _low; }
    // Times the warning has sounded in this level.
    int warnings() const { return _warnings; }

    // Editor fields.
    eng::Ref<eng::Image> _fill;
    eng::Ref<eng::Text> _number;
    eng::Ref<eng::AudioSource> _warningSource;
    float _lowShare = 0.3f;
    eng::Color _normalColor{0.22f, 0.62f, 1, 1};
    eng::Color _lowColor{1, 0.25f, 0.2f, 1};
    float _flashSeconds = 0.25f;

    void DumpState(nlohmann::json& self) const override;
    // The bar goes to battle.baseBar: what it shows and where it is on the screen.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnUpdate() override;

private:
    PlayerHealth* Base();
    void Show(float health, float full);
    void Warn(bool low);
    eng::Ref<PlayerHealth> _base;
    bool _low = false;
    int _warnings = 0;
    float _health = 0;
    float _full = 0;
};
