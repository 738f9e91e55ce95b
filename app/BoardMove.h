#pragma once
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vec2.h"

namespace app {

// What a reasonable player does next on the board, read from the state dump: a ready contract
// is handed in, a gun goes into a car, the highest equal pair is merged (unless an offered
// contract needs those items), a chest is tapped while there is room. A move the game turned down (the board did not
// change) is not tried again until the board changes.
class BoardMove {
public:
    struct Move {
        enum class Kind { Tap, Drag } kind = Kind::Tap;
        eng::Vec2 from, to;
        std::string key;
    };

    std::optional<Move> Next(const nlohmann::json& dump);

private:
    std::optional<Move> ReadyContract(const nlohmann::json& dump) const;
    std::optional<Move> GunIntoCar(const nlohmann::json& slots) const;
    std::optional<Move> EqualPair(const nlohmann::json& dump, const nlohmann::json& slots) const;
    std::optional<Move> Chest(const nlohmann::json& slots) const;
    bool Refused(const std::string& key) const { return refused_.count(key) > 0; }

    std::string lastBoard_;
    std::string lastKey_;
    std::set<std::string> refused_;
};

} // namespace app
