#pragma once

namespace content {

// The widest values the data files may give, shared by the readers: wide enough for any tuning
// of the game, narrow enough that nothing read can overflow what it feeds (a float, a cell
// layout, a timer) or make a level that cannot end.
struct DataBounds {
    // Metres: corner to corner across the 40 x 44 m battlefield. No range, radius or length
    // reaches farther than the field.
    static constexpr double kFieldSpan = 60;
    // Metres: a route or a flight, several times around the field.
    static constexpr double kLongDistance = 1000;
    // Metres per second, for units, cars and bullets.
    static constexpr double kMaxSpeed = 1000;
    // Seconds any single wait, delay or lifetime may last.
    static constexpr double kMaxSeconds = 600;
    // A battle factor's start value: ten times the template's value at most.
    static constexpr double kMaxFactor = 10;
    // Health and the damage thresholds measured in it.
    static constexpr double kMaxHealth = 1'000'000;
    // Damage of one hit.
    static constexpr double kMaxDamage = 100'000;
};

} // namespace content
