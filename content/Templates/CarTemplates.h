#pragma once
#include <vector>

namespace eng {
class Template;
}

namespace content {

// The cars the player's base makes, by car index: a jeep, a truck and the two-gun van, as the
// tuning lists them.
class CarTemplates {
public:
    static const std::vector<const eng::Template*>& All();
};

} // namespace content
