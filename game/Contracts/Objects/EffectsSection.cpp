/*
 * Adds to a counter in the dump, creating missing levels on the way.
 */
#include "game/Contracts/Objects/EffectsSection.h"

#include <nlohmann/json.hpp>

void EffectsSection::Count(nlohmann::json& root, const char* what, int n) {
    nlohmann::json& count = root["battle"]["effects"][what];
    // A counter not there yet is null and starts from 0.
    count = (count.is_number_integer() ? count.get<int>() : 0) + n;
}
