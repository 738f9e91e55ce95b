#pragma once
#include <map>
#include <string>
#include <vector>

namespace content {

// The effects a contract can name as its executor, by the names contracts.json uses, with what each
// takes from the file. The contracts are checked against it; the executors that carry the effects
// out are made under the same names.
class EffectKinds {
public:
    // One value of an effect: a number from `min` to `max`; whole numbers only when `whole`; a
    // factor is above 0 (a factor of 0 would stop what it multiplies for good).
    struct Param {
        const char* name;
        double min;
        double max;
        enum Kind { Number, Whole, Factor } kind = Number;
    };
    struct Kind {
        // For a deploy executor, the gun level it deploys, whose deploy title its contract must
        // carry (GunTitles); else 0.
        int deployGun = 0;
        // The values its "effect" holds, every one of them required.
        std::vector<Param> params;
        // The asset-name prefix of a construct ("CreateCar"), followed by the item's number; else null.
        const char* constructPrefix = nullptr;
    };
    using Kinds = std::map<std::string, Kind, std::less<>>;

    static const Kinds& All();
};

} // namespace content
