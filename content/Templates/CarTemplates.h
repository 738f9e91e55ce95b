#pragma once
#include <map>
#include <string>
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
    // The looks a car of the tuning may wear, by name.
    static const std::map<std::string, int, std::less<>>& Looks();
};

} // namespace content
