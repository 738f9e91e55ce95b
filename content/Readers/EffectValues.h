#pragma once
#include <map>
#include <string>
#include <string_view>

namespace content {

// The values of one contract's effect, by the names contracts.json gives them ("effect").
class EffectValues {
public:
    double operator[](std::string_view name) const;
    float Float(std::string_view name) const { return static_cast<float>((*this)[name]); }
    int Int(std::string_view name) const { return static_cast<int>((*this)[name]); }
    // The one value of an effect that has a single one.
    float Only() const;
    void Set(std::string name, double value) { values_[std::move(name)] = value; }
    bool empty() const { return values_.empty(); }

private:
    std::map<std::string, double, std::less<>> values_;
};

} // namespace content
