#pragma once
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "app/BoardMove.h"
#include "app/LevelReport.h"
#include "app/Pace.h"
#include "app/PointerPlan.h"
#include "app/RouteSketch.h"

namespace eng {
class Engine;
}

namespace app {

// The bot of `--autoplay`: it looks at the game only through the state dump and acts only
// through pointer events in the input queue, as a person at the screen would. From the menu it
// taps START; in the battle it draws a loop past the enemy bases and takes it, then works the
// board; at the result it writes the level's report line and goes back to the menu for the next
// level, until it has played the levels asked for. Its pace (Pace) sets how often it looks and
// how quickly its finger moves; what it decides is the same at every pace.
class Autoplay {
public:
    Autoplay(const eng::Engine& engine, int levels, Pace pace = Pace::Of(Pace::Kind::Fast));
    // Starts the report file (emptied); the reason when it cannot be written.
    std::optional<std::string> OpenReport(const std::string& path);
    // Call before each frame, as with an input script.
    void BeforeFrame(int frame);
    bool finished() const { return finished_; }
    // Why the report could not be written (a full disk, a closed pipe); the run ended there.
    const std::optional<std::string>& reportError() const { return reportError_; }
    int levelsPlayed() const { return played_; }
    // A level with no result after this much game time is given up and ends the run.
    static constexpr double kLevelSecondsLimit = 900.0;

private:
    nlohmann::json LookNow() const;
    bool ResultShown(const nlohmann::json& dump) const;
    void Look(const nlohmann::json& dump, int frame);
    void InMenu(const nlohmann::json& dump, int frame);
    void InBattle(const nlohmann::json& dump, int frame);
    void DrawRoute(const nlohmann::json& dump, int frame);
    void OnBoard(const nlohmann::json& dump, int frame);
    void InTutorial(const nlohmann::json& dump, int frame);
    bool BuyGuidedContract(const nlohmann::json& dump, int frame);
    void TapAt(const nlohmann::json& screen, int frame);
    // A gesture decided at `frame`'s look, made at the pace's speed once it has been thought over.
    void Tap(eng::Vec2 at, int frame);
    void DragItem(eng::Vec2 from, eng::Vec2 to, int frame);
    // A tap begun at `start` itself.
    void TapFrom(eng::Vec2 at, int start);
    void EndLevel(const nlohmann::json& dump, int frame, const char* result);
    static std::optional<eng::Vec2> ObjectAt(const nlohmann::json& dump, const std::string& name);
    bool TapObject(const nlohmann::json& dump, const std::string& name, int frame);
    void WriteLine(const nlohmann::json& dump, const char* result);

    const eng::Engine& engine_;
    int levels_;
    Pace pace_;
    int played_ = 0;
    bool finished_ = false;
    int nextLook_ = 0;
    PointerPlan plan_;
    // The level under way, from the first look at its battle to its result.
    std::optional<LevelReport> level_;
    bool reported_ = false;
    // The frame the level's result was first seen.
    int resultSeen_ = 0;
    RouteSketch route_;
    BoardMove board_;
    std::ofstream report_;
    std::string reportPath_;
    std::optional<std::string> reportError_;
};

} // namespace app
