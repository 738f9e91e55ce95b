#include "app/Autoplay.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {

namespace {
// How often the bot looks at the game when it has nothing planned: a tenth of a second, about
// as quick as a practised player.
constexpr int kLookEvery = 6;
// A pause after each gesture, so that items land and windows open before the next look.
constexpr int kSettle = 8;
// With nothing to do on the board, a third of a second until the next look: drops arrive
// slower than that, and each look reads the whole state.
constexpr int kIdleLook = 20;

const nlohmann::json* FindObject(const nlohmann::json& dump, const std::string& name) {
    if (!dump.contains("objects")) return nullptr;
    for (const auto& o : dump["objects"])
        if (o.value("name", "") == name) return &o;
    return nullptr;
}

const nlohmann::json& Section(const nlohmann::json& j, const char* key) {
    static const nlohmann::json kNone = nlohmann::json::object();
    return j.contains(key) && j[key].is_object() ? j[key] : kNone;
}
} // namespace

Autoplay::Autoplay(const eng::Engine& engine, int levels) : engine_(engine), levels_(levels) {}

std::optional<std::string> Autoplay::OpenReport(const std::string& path) {
    reportPath_ = path;
    report_.open(path, std::ios::out | std::ios::trunc);
    if (!report_) return "--report " + path + ": cannot write the report";
    return std::nullopt;
}

void Autoplay::BeforeFrame(int frame) {
    plan_.BeforeFrame(frame);
    if (finished_ || !plan_.Done() || frame < nextLook_) return;
    nlohmann::json dump = nlohmann::json::object();
    // Names, positions and sections are all it reads; each component's own state is left out.
    engine_.DumpState(dump, eng::DumpDetail::NamesAndPositions);
    nextLook_ = frame + kLookEvery;
    Look(dump, frame);
}

void Autoplay::Look(const nlohmann::json& dump, int frame) {
    const std::string scene = dump.value("scene", "");
    if (scene == "Menu") {
        InMenu(dump, frame);
    } else if (dump.contains("battle")) {
        InBattle(dump, frame);
    } else if (scene == "Tutorial") {
        InTutorial(dump, frame);
    } else if (dump.contains("board")) {
        OnBoard(dump, frame);
    }
}

// START when the fight window shows it; otherwise the tab that opens that window. While the
// shop guide holds the fight tab, the contract it points at is bought first, as a new player would.
void Autoplay::InMenu(const nlohmann::json& dump, int frame) {
    level_.reset();
    if (BuyGuidedContract(dump, frame)) return;
    if (TapObject(dump, "StartButton", frame)) return;
    const nlohmann::json& menu = Section(dump, "menu");
    if (!menu.contains("tabs")) return;
    for (const auto& tab : menu["tabs"])
        if (tab.value("type", "") == "Fight") return TapAt(tab["screen"], frame);
}

bool Autoplay::BuyGuidedContract(const nlohmann::json& dump, int frame) {
    const nlohmann::json& guide = Section(Section(dump, "tutorial"), "contracts");
    if (!guide.value("isTutorialActive", false) || guide.value("completed", true)) return false;
    const nlohmann::json& menu = Section(dump, "menu");
    if (menu.contains("cards"))
        for (const auto& card : menu["cards"])
            if (card.value("canBuy", false)) {
                TapAt(card["screen"], frame);
                return true;
            }
    if (guide.contains("contractPointer") && guide["contractPointer"].is_array()) {
        TapAt(guide["contractPointer"], frame);
        return true;
    }
    return false;
}

// The first run's board: the chest the hint points at, then the pair the arrows fly between, then
// PLAY on the end panel; anything else as on a battle's board.
void Autoplay::InTutorial(const nlohmann::json& dump, int frame) {
    if (TapObject(dump, "PlayButton", frame)) return;
    const nlohmann::json& tutorial = Section(dump, "tutorial");
    const nlohmann::json& slots = Section(dump, "board").value("slots", nlohmann::json::array());
    auto slot = [&](const nlohmann::json& index) -> const nlohmann::json* {
        if (!index.is_number_integer()) return nullptr;
        for (const auto& s : slots)
            if (s.value("index", -1) == index.get<int>() && s.contains("center")) return &s;
        return nullptr;
    };
    const nlohmann::json& chest = Section(tutorial, "chest");
    if (chest.value("isPaused", false) && chest.contains("chestSlot"))
        if (const nlohmann::json* at = slot(chest["chestSlot"])) return TapAt((*at)["center"], frame);
    const nlohmann::json& merge = Section(tutorial, "merge");
    if (merge.value("hinting", false) && merge.contains("pair") && merge["pair"].size() == 2) {
        const nlohmann::json* a = slot(merge["pair"][0]);
        const nlohmann::json* b = slot(merge["pair"][1]);
        // Arrows between two items that no longer match are not followed: the board decides.
        if (a && b && (*a)["item"].is_object() && (*a)["item"] == (*b)["item"]) {
            const nlohmann::json& from = (*a)["center"];
            const nlohmann::json& to = (*b)["center"];
            plan_.Drag({from[0].get<float>(), from[1].get<float>()}, {to[0].get<float>(), to[1].get<float>()}, frame);
            nextLook_ = plan_.EndFrame(frame) + kSettle;
            return;
        }
    }
    OnBoard(dump, frame);
}

void Autoplay::TapAt(const nlohmann::json& screen, int frame) {
    if (!screen.is_array() || screen.size() < 2 || !screen[0].is_number() || !screen[1].is_number()) return;
    plan_.Tap({screen[0].get<float>(), screen[1].get<float>()}, frame);
    nextLook_ = plan_.EndFrame(frame) + kSettle;
}

void Autoplay::InBattle(const nlohmann::json& dump, int frame) {
    if (!level_) {
        level_ = LevelReport::Begin(dump);
        reported_ = false;
        route_ = RouteSketch();
        board_ = BoardMove();
    }
    const std::string phase = Section(dump, "battle").value("phase", "");
    if (phase == "won" || phase == "lost") return EndLevel(dump, frame, phase == "won" ? "win" : "lose");
    if (dump.value("time", 0.0) - level_->StartTime() > kLevelSecondsLimit) {
        eng::Log::Warning("Autoplay: the level has no result after " + std::to_string(kLevelSecondsLimit) +
                          " s of game time; the run ends");
        WriteLine(dump, "unfinished");
        finished_ = true;
        return;
    }
    if (phase == "draw") return DrawRoute(dump, frame);
    if (phase == "merge") OnBoard(dump, frame);
}

// A loop while the screen is ready; GO! once it is accepted; REDRAW and another try otherwise.
void Autoplay::DrawRoute(const nlohmann::json& dump, int frame) {
    const nlohmann::json& path = Section(Section(dump, "battle"), "path");
    const std::string state = path.value("state", "");
    if (state == "ready") {
        plan_.Stroke(route_.Points(dump["battle"], Section(Section(dump, "tutorial"), "path")), frame);
        nextLook_ = plan_.EndFrame(frame) + kSettle;
    } else if (state == "ended") {
        const std::string result = path.contains("result") && path["result"].is_string() ? path["result"] : "";
        if (result == "correct") {
            TapObject(dump, "UseRouteButton", frame);
        } else {
            route_.Refused(result);
            TapObject(dump, "RedrawButton", frame);
        }
    }
}

void Autoplay::OnBoard(const nlohmann::json& dump, int frame) {
    auto move = board_.Next(dump);
    if (!move) {
        nextLook_ = frame + kIdleLook;
        return;
    }
    if (move->kind == BoardMove::Move::Kind::Tap)
        plan_.Tap(move->from, frame);
    else
        plan_.Drag(move->from, move->to, frame);
    nextLook_ = plan_.EndFrame(frame) + kSettle;
}

// The report line once, then MENU in the result window, or the end of the run after the last
// level asked for.
void Autoplay::EndLevel(const nlohmann::json& dump, int frame, const char* result) {
    if (!reported_) {
        WriteLine(dump, result);
        reported_ = true;
        if (++played_ >= levels_) {
            finished_ = true;
            return;
        }
    }
    TapObject(dump, "MenuButton", frame);
}

void Autoplay::WriteLine(const nlohmann::json& dump, const char* result) {
    if (!level_) return;
    nlohmann::ordered_json line = level_->Line(dump, result);
    eng::Log::Info("Autoplay: " + line.dump());
    if (!report_.is_open()) return;
    errno = 0;
    report_ << line.dump() << "\n" << std::flush;
    if (report_) return;
    // A line that cannot be written is not played on for: the run ends and says why.
    reportError_ = "--report " + reportPath_ + ": cannot write the report (" +
                   (errno ? std::strerror(errno) : std::string("write failed")) + ")";
    report_.close();
    finished_ = true;
}

// A tap on the named object when it is on the screen; false when it is not.
bool Autoplay::TapObject(const nlohmann::json& dump, const std::string& name, int frame) {
    const nlohmann::json* o = FindObject(dump, name);
    if (!o || !o->contains("position")) return false;
    const auto& p = (*o)["position"];
    plan_.Tap({p[0].get<float>(), p[1].get<float>()}, frame);
    nextLook_ = plan_.EndFrame(frame) + kSettle;
    return true;
}

} // namespace app
