#include "app/BoardMove.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"

namespace app {

namespace {
using Move = BoardMove::Move;

eng::Vec2 At(const nlohmann::json& p) {
    return {p[0].get<float>(), p[1].get<float>()};
}

bool HasPoint(const nlohmann::json& j, const char* key) {
    return j.contains(key) && j[key].is_array() && j[key].size() >= 2;
}

// The unlocked slots that hold an item of `type` (any type when empty).
std::vector<const nlohmann::json*> Holding(const nlohmann::json& slots, const std::string& type) {
    std::vector<const nlohmann::json*> out;
    for (const auto& s : slots)
        if (!s.value("locked", false) && s.contains("item") && s["item"].is_object() && HasPoint(s, "center") &&
            (type.empty() || s["item"].value("type", "") == type))
            out.push_back(&s);
    return out;
}

int Level(const nlohmann::json* slot) {
    return (*slot)["item"].value("level", 0);
}

// The contract buttons of the battle's section, or null when the dump has none.
const nlohmann::json* ContractButtons(const nlohmann::json& dump) {
    if (!dump.contains("battle") || !dump["battle"].contains("contracts")) return nullptr;
    const nlohmann::json& contracts = dump["battle"]["contracts"];
    return contracts.contains("buttons") ? &contracts["buttons"] : nullptr;
}

// Whether merging two items of `type` and `level` would leave an offered contract short of them.
bool NeededByContract(const nlohmann::json& dump, const std::string& type, int level) {
    const nlohmann::json* buttons = ContractButtons(dump);
    if (!buttons) return false;
    for (const auto& b : *buttons) {
        if (b.value("state", "") != "offered" || !b.contains("items")) continue;
        for (const auto& item : b["items"])
            if (item.value("type", "") == type && item.value("level", 0) == level &&
                item.value("onBoard", 0) - 2 < item.value("count", 0))
                return true;
    }
    return false;
}

Move DragMove(const nlohmann::json* from, const nlohmann::json* to) {
    return {Move::Kind::Drag, At((*from)["center"]), At((*to)["center"]),
            "drag " + std::to_string((*from)["index"].get<int>()) + ">" + std::to_string((*to)["index"].get<int>())};
}
} // namespace

std::optional<Move> BoardMove::Next(const nlohmann::json& dump) {
    if (!dump.contains("board") || !dump["board"].contains("slots")) return std::nullopt;
    const nlohmann::json& slots = dump["board"]["slots"];
    // The last move left the board as it was: the game refused it.
    const std::string board = slots.dump();
    if (board == lastBoard_ && !lastKey_.empty())
        refused_.insert(lastKey_);
    else if (board != lastBoard_)
        refused_.clear();
    lastBoard_ = board;
    std::optional<Move> m = ReadyContract(dump);
    if (!m) m = GunIntoCar(slots);
    if (!m) m = EqualPair(dump, slots);
    if (!m) m = Chest(slots);
    lastKey_ = m ? m->key : std::string();
    return m;
}

std::optional<Move> BoardMove::ReadyContract(const nlohmann::json& dump) const {
    const nlohmann::json* buttons = ContractButtons(dump);
    if (!buttons) return std::nullopt;
    for (const auto& b : *buttons) {
        if (!b.value("ready", false) || !HasPoint(b, "screen")) continue;
        Move m{Move::Kind::Tap, At(b["screen"]), At(b["screen"]), "contract " + b.value("title", std::string())};
        if (!Refused(m.key)) return m;
    }
    return std::nullopt;
}

// The best gun onto the best car: a strong car with a strong gun is worth more than two weak ones.
std::optional<Move> BoardMove::GunIntoCar(const nlohmann::json& slots) const {
    auto guns = Holding(slots, "Weapon");
    auto cars = Holding(slots, "Auto");
    const nlohmann::json* bestGun = nullptr;
    const nlohmann::json* bestCar = nullptr;
    for (auto* g : guns)
        for (auto* c : cars) {
            if (Refused(DragMove(g, c).key)) continue;
            if (!bestGun || Level(g) + Level(c) > Level(bestGun) + Level(bestCar)) bestGun = g, bestCar = c;
        }
    if (!bestGun) return std::nullopt;
    return DragMove(bestGun, bestCar);
}

// Two items of one kind and level, the highest level first; among equals the shared generator
// picks, so a seed decides and two seeds play differently.
std::optional<Move> BoardMove::EqualPair(const nlohmann::json& dump, const nlohmann::json& slots) const {
    auto items = Holding(slots, "");
    std::vector<std::pair<const nlohmann::json*, const nlohmann::json*>> best;
    int bestLevel = -1;
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const auto& a = (*items[i])["item"];
            const auto& b = (*items[j])["item"];
            if (a.value("type", "") == "Chest" || a.value("type", "") != b.value("type", "")) continue;
            if (Level(items[i]) != Level(items[j]) || Refused(DragMove(items[i], items[j]).key)) continue;
            if (NeededByContract(dump, a.value("type", ""), Level(items[i]))) continue;
            if (Level(items[i]) > bestLevel) best.clear(), bestLevel = Level(items[i]);
            if (Level(items[i]) == bestLevel) best.emplace_back(items[i], items[j]);
        }
    if (best.empty()) return std::nullopt;
    const auto& pick = best[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(best.size())))];
    return DragMove(pick.first, pick.second);
}

std::optional<Move> BoardMove::Chest(const nlohmann::json& slots) const {
    int free = 0;
    for (const auto& s : slots)
        if (!s.value("locked", false) && (!s.contains("item") || s["item"].is_null())) ++free;
    if (free == 0) return std::nullopt;
    for (auto* s : Holding(slots, "Chest")) {
        if ((*s)["item"].value("taps", 0) <= 0) continue;
        Move m{Move::Kind::Tap, At((*s)["center"]), At((*s)["center"]),
               "tap " + std::to_string((*s)["index"].get<int>())};
        if (!Refused(m.key)) return m;
    }
    return std::nullopt;
}

} // namespace app
