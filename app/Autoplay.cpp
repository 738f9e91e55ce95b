#include "app/Autoplay.h"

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
    report_.open(path, std::ios::out | std::ios::trunc);
    if (!report_) return "--report " + path + ": cannot write the report";
    return std::nullopt;
}

void Autoplay::BeforeFrame(int frame) {
    plan_.BeforeFrame(frame);
    if (finished_ || !plan_.Done() || frame < nextLook_) return;
    nlohmann::json dump = nlohmann::json::object();
    engine_.DumpState(dump);
    nextLook_ = frame + kLookEvery;
    Look(dump, frame);
}

void Autoplay::Look(const nlohmann::json& dump, int frame) {
    const std::string scene = dump.value("scene", "");
    if (scene == "Menu") {
        InMenu(dump, frame);
    } else if (dump.contains("battle")) {
        InBattle(dump, frame);
    } else if (dump.contains("board")) {
        OnBoard(dump, frame);
    }
}

// START when the fight window shows it; otherwise the tab that opens that window.
void Autoplay::InMenu(const nlohmann::json& dump, int frame) {
    level_.reset();
    if (TapObject(dump, "StartButton", frame)) return;
    const nlohmann::json& menu = Section(dump, "menu");
    if (!menu.contains("tabs")) return;
    for (const auto& tab : menu["tabs"])
        if (tab.value("type", "") == "Fight" && tab.contains("screen") && tab["screen"].is_array()) {
            plan_.Tap({tab["screen"][0].get<float>(), tab["screen"][1].get<float>()}, frame);
            nextLook_ = plan_.EndFrame(frame) + kSettle;
            return;
        }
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
        plan_.Stroke(route_.Points(dump["battle"]), frame);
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
    if (report_.is_open()) report_ << line.dump() << "\n" << std::flush;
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
