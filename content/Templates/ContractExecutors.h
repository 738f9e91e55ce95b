#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
}
class TaskExecutorBase;
class TaskRequirement;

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

// The effects a contract can name as its executor, by the name contracts.json uses.
class ContractExecutors {
public:
    using Add = TaskExecutorBase* (*)(eng::GameObject& on, const TaskRequirement& task, const EffectValues& values);
    // One value of an effect: a number from `min` to `max`; whole numbers only when `whole`; a
    // factor is above 0 (a factor of 0 would stop what it multiplies for good).
    struct Param {
        const char* name;
        double min;
        double max;
        enum Kind { Number, Whole, Factor } kind = Number;
    };
    struct Kind {
        Add add = nullptr;
        // The exact title a deploy contract must carry, for the deploy executors; else null.
        const char* deployTitle = nullptr;
        // The values its "effect" holds, every one of them required.
        std::vector<Param> params;
        // The asset-name prefix of a construct ("CreateCar"), followed by the item's number; else null.
        const char* constructPrefix = nullptr;
    };
    using Kinds = std::map<std::string, Kind, std::less<>>;

    static const Kinds& All();
};

} // namespace content
