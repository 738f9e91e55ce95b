/*
 * Looks effect values up by name; an absent name, or Only() without exactly one value, yields 0.
 */
#include "content/Readers/EffectValues.h"

namespace content {

double EffectValues::operator[](std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? 0 : it->second;
}

float EffectValues::Only() const {
    return values_.size() == 1 ? static_cast<float>(values_.begin()->second) : 0;
}

} // namespace content
