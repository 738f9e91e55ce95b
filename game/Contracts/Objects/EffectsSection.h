#pragma once
#include <nlohmann/json_fwd.hpp>

// The "battle.effects" section of a state dump: what the contract effects have on the field,
// counted as each object adds itself.
class EffectsSection {
public:
    // Adds `n` to the count `what`.
    static void Count(nlohmann::json& root, const char* what, int n = 1);
};
