#pragma once
#include <optional>
#include <string>

namespace eng {
class Engine;
}

namespace app {

// The state dump of --dump-state: written at the end of the run and, with --dump-state-every,
// also while the game runs, every so many seconds of real time, for a driver outside the game
// that plays by what it reads. The live copies replace the file whole (a new file renamed over
// it), so a reader never meets half a dump; the last one goes where the path points, as ever.
class StateDumpWriter {
public:
    StateDumpWriter(const eng::Engine& engine, std::string path, std::optional<double> everySeconds);

    // After each frame: a live copy when its time has come. False once one could not be
    // written; error() then says why.
    bool AfterFrame();
    // At the end of the run. False when it could not be written; error() says why.
    bool WriteLast();
    const std::string& error() const { return error_; }

private:
    std::string Text() const;

    const eng::Engine& engine_;
    std::string path_;
    std::optional<double> every_;
    double nextAt_ = 0;
    std::string error_;
};

} // namespace app
