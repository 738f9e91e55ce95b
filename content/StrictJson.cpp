/*
 * Checks the members of a JSON object one by one and turns a failed check into a DataError that
 * says where it happened. The typed readers go through Member, which finds a member and notes its
 * name in read_; Done compares the object's keys with that list. So Done has to come after the
 * last read, and an object got through Object keeps a list of its own and needs its own Done.
 */
#include "content/StrictJson.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace content {

// Holds a reference to `value`, not a copy, so the parsed document must outlive this object and
// those made from it by Object.
StrictObject::StrictObject(const nlohmann::json& value, std::string where) : value_(value), where_(std::move(where)) {
    if (!value_.is_object()) throw DataError(where_ + ": must be a JSON object, not " + value_.dump());
}

void StrictObject::Fail(const std::string& member, const std::string& why) const {
    throw DataError(where_ + ": " + member + " " + why);
}

const nlohmann::json& StrictObject::Member(const char* name) {
    auto it = value_.find(name);
    if (it == value_.end()) Fail(name, "is missing");
    read_.emplace_back(name);
    return *it;
}

std::string StrictObject::Text(const char* name) {
    const nlohmann::json& v = Member(name);
    if (!v.is_string() || v.get<std::string>().empty()) Fail(name, v.dump() + " must be a non-empty text");
    return v.get<std::string>();
}

float StrictObject::Number(const char* name) {
    const nlohmann::json& v = Member(name);
    if (!v.is_number() || !std::isfinite(v.get<double>())) Fail(name, v.dump() + " must be a number");
    return v.get<float>();
}

float StrictObject::Positive(const char* name) {
    float n = Number(name);
    // Tested after the narrowing to float, so 1e-50, which becomes 0, is refused too.
    if (!(n > 0)) Fail(name, value_[name].dump() + " must be above 0");
    return n;
}

// The message can look the member up again with value_[name] because Number has already thrown if
// it is missing.
float StrictObject::Within(const char* name, float lo, float hi) {
    float n = Number(name);
    if (n < lo || n > hi)
        Fail(name, value_[name].dump() + " must be from " + FormatValue(lo) + " to " + FormatValue(hi));
    return n;
}

bool StrictObject::Flag(const char* name) {
    const nlohmann::json& v = Member(name);
    if (!v.is_boolean()) Fail(name, v.dump() + " must be true or false");
    return v.get<bool>();
}

std::vector<int> StrictObject::PositiveInts(const char* name) {
    const nlohmann::json& v = Member(name);
    if (!v.is_array() || v.empty()) Fail(name, v.dump() + " must be a non-empty list");
    std::vector<int> out;
    for (const auto& e : v) {
        // The upper limit, 1,000,000,000 itself allowed, keeps the value within a 32-bit int for
        // the get<int> below.
        if (!e.is_number_integer() || e.get<long long>() <= 0 || e.get<long long>() > 1'000'000'000)
            Fail(name, "entry " + e.dump() + " must be a whole number above 0");
        out.push_back(e.get<int>());
    }
    return out;
}

// Checks just that it is a list, which may be empty; the entries are left to the caller.
const nlohmann::json& StrictObject::Array(const char* name) {
    const nlohmann::json& v = Member(name);
    if (!v.is_array()) Fail(name, v.dump() + " must be a list");
    return v;
}

StrictObject StrictObject::Object(const char* name) {
    // "file: entry.member" from the second level on.
    const bool inEntry = where_.find(": ") != std::string::npos;
    // Asking "a.json" for "cost" gives "a.json: cost", and asking that object for "base" gives
    // "a.json: cost.base".
    return StrictObject(Member(name), where_ + (inEntry ? "." : ": ") + name);
}

void StrictObject::Done() const {
    for (const auto& [key, v] : value_.items())
        if (std::find(read_.begin(), read_.end(), key) == read_.end())
            throw DataError(where_ + ": unknown member \"" + key + "\"");
}

std::string FormatValue(float v) {
    std::ostringstream ss;
    ss << v;
    return ss.str();
}

nlohmann::json ParseDataText(const std::string& text, const std::string& file) {
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw DataError(file + ": not JSON (" + e.what() + ")");
    }
}

} // namespace content
