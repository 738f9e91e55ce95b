#pragma once
#include <stdexcept>
#include <string>

namespace content {

// A designer's value the game cannot use. The message names the file, the entry and the value:
// ".../content/data/chests.json: chests[0].pool[2].chance: -5 is below 0". Start-up catches it
// and stops the run with that message.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& entry, const std::string& problem);
};

} // namespace content
