#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace content {

// A bad value in a data file; the message names the file, the entry and the value.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the members of one JSON object of a data file strictly: every member asked for must be
// present with its type and range, and a member nobody asks for is an error too (a misspelt
// name would otherwise silently keep a default). Failures throw DataError.
class StrictObject {
public:
    // `where` names the entry in messages, e.g. "content/data/upgrades.json: upgrades[1]".
    StrictObject(const nlohmann::json& value, std::string where);

    std::string Text(const char* name);
    float Number(const char* name);
    // A number above 0.
    float Positive(const char* name);
    // A number from lo to hi, both included.
    float Within(const char* name, float lo, float hi);
    bool Flag(const char* name);
    // A non-empty list of whole numbers above 0.
    std::vector<int> PositiveInts(const char* name);
    const nlohmann::json& Array(const char* name);
    StrictObject Object(const char* name);

    // Call after the last member: reports members that were not asked for.
    void Done() const;

    const std::string& where() const { return where_; }
    [[noreturn]] void Fail(const std::string& member, const std::string& why) const;

private:
    const nlohmann::json& Member(const char* name);
    const nlohmann::json& value_;
    std::string where_;
    std::vector<std::string> read_;
};

// A number as a designer wrote it: 0, 2, 0.25.
std::string FormatValue(float v);

// Parses a data file's text, or throws DataError naming the file.
nlohmann::json ParseDataText(const std::string& text, const std::string& file);

} // namespace content
