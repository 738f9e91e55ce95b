#include "app/Autoplay.h"

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace app {

namespace {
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

Autoplay::Autoplay(const eng::Engine& engine, int levels, Pace pace) : engine_(engine), levels_(levels), pace_(pace) {}

std::optional<std::string> Autoplay::OpenReport(const std::string& path) {
    reportPath_ = path;
    report_.open(path, std::ios::out | std::ios::trunc);
    if (!report_) return "--report " + path + ": cannot write the report";
    return std::nullopt;
}

void Autoplay::BeforeFrame(int frame) {
    if (!finished_ && pace_.LooksBeforeTouching() && plan_.PressDue(frame) && ResultShown(LookNow())) {
        // The level ended while the move was being thought over: the result comes first.
        plan_.Clear();
        nextLook_ = frame;
    }
    plan_.BeforeFrame(frame);
    if (finished_ || !plan_.Done() || frame < nextLook_) return;
    const nlohmann::json dump = LookNow();
    nextLook_ = frame + pace_.LookEvery();
    Look(dump, frame);
}

nlohmann::json Autoplay::LookNow() const {
    nlohmann::json dump = nlohmann::json::object();
    // Names, positions and sections are all it reads; each component's own state is left out.
    engine_.DumpState(dump, eng::DumpDetail::NamesAndPositions);
    return dump;
}

// A result the bot has not reported yet is on the screen.
bool Autoplay::ResultShown(const nlohmann::json& dump) const {
    const std::string phase = Section(dump, "battle").value("phase", "");
    return level_ && !reported_ && (phase == "won" || phase == "lost");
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
            return DragItem({from[0].get<float>(), from[1].get<float>()}, {to[0].get<float>(), to[1].get<float>()},
                            frame);
        }
    }
    OnBoard(dump, frame);
}

void Autoplay::TapAt(const nlohmann::json& screen, int frame) {
    if (!screen.is_array() || screen.size() < 2 || !screen[0].is_number() || !screen[1].is_number()) return;
    Tap({screen[0].get<float>(), screen[1].get<float>()}, frame);
}

void Autoplay::Tap(eng::Vec2 at, int frame) {
    TapFrom(at, pace_.Start(frame));
}

void Autoplay::TapFrom(eng::Vec2 at, int start) {
    plan_.Tap(at, start, pace_.TapHold());
    nextLook_ = plan_.EndFrame(start) + pace_.Settle();
}

void Autoplay::DragItem(eng::Vec2 from, eng::Vec2 to, int frame) {
    const int start = pace_.Start(frame);
    const eng::Vec2 drop = pace_.Drop(to);
    plan_.Drag(from, drop, start, pace_.DragFrames(eng::Vec2::Distance(from, drop)));
    nextLook_ = plan_.EndFrame(start) + pace_.Settle();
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
        const int start = pace_.Start(frame);
        plan_.Stroke(pace_.Trace(route_.Points(dump["battle"], Section(Section(dump, "tutorial"), "path"))), start);
        nextLook_ = plan_.EndFrame(start) + pace_.Settle();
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
        nextLook_ = frame + pace_.IdleLook();
        return;
    }
    if (move->kind == BoardMove::Move::Kind::Tap)
        Tap(move->from, frame);
    else
        DragItem(move->from, move->to, frame);
}

// The report line once, then MENU in the result window (once the window has been read), or the
// end of the run after the last level asked for.
void Autoplay::EndLevel(const nlohmann::json& dump, int frame, const char* result) {
    if (!reported_) {
        WriteLine(dump, result);
        reported_ = true;
        resultSeen_ = frame;
        if (++played_ >= levels_) {
            finished_ = true;
            return;
        }
    }
    const int read = resultSeen_ + pace_.ResultRead();
    if (frame < read) {
        nextLook_ = read;
        return;
    }
    // The read was the thought: the tap follows it at once.
    if (auto at = ObjectAt(dump, "MenuButton")) TapFrom(*at, frame);
}

void Autoplay::WriteLine(const nlohmann::json& dump, const char* result) {
    if (!level_) return;
    nlohmann::ordered_json line = level_->Line(dump, result, pace_.name());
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

// The screen position of the named object, when it is on the screen.
std::optional<eng::Vec2> Autoplay::ObjectAt(const nlohmann::json& dump, const std::string& name) {
    const nlohmann::json* o = FindObject(dump, name);
    if (!o || !o->contains("position")) return std::nullopt;
    const auto& p = (*o)["position"];
    return eng::Vec2{p[0].get<float>(), p[1].get<float>()};
}

// A tap on the named object when it is on the screen; false when it is not.
bool Autoplay::TapObject(const nlohmann::json& dump, const std::string& name, int frame) {
    auto at = ObjectAt(dump, name);
    if (!at) return false;
    Tap(*at, frame);
    return true;
}

} // namespace app
