#include "app/Application.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/InputScriptPlayer.h"
#include "app/StateDumpWriter.h"
#include "content/Content.h"
#include "content/Interface/WindowJuice.h"
#include "content/Readers/DataError.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Screen.h"
#include "engine/platform/MixerAudioOutput.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/Window.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/ShareFolder.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiFonts.h"
#include "engine/render/UiRenderPass.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/ui/UiEffects.h"

namespace app {

namespace {
constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 600;

// What drives the pointer besides the window: a replayed script or the bot.
// and what watches the game from outside: the live state dump.
struct Drivers {
    InputScriptPlayer* input = nullptr;
    Autoplay* bot = nullptr;
    StateDumpWriter* dump = nullptr;
    void BeforeFrame(int frame) const {
        if (input) input->BeforeFrame(frame);
        if (bot) bot->BeforeFrame(frame);
    }
    // False when the live dump could not be written: the run ends there.
    bool AfterFrame() const { return !dump || dump->AfterFrame(); }
    bool finished() const { return bot && bot->finished(); }
};

// True while the run has frames or seconds left to go.
bool WithinBounds(const Options& o, int framesDone) {
    if (o.frames) return framesDone < *o.frames;
    if (o.seconds) return eng::Time::unscaledTime() + 1e-9 < *o.seconds;
    return true;
}

int RunHeadless(eng::Engine& engine, Options o, const Drivers& drivers, const std::string& scene) {
    // The bot ends the run itself once its levels are played.
    if (!o.frames && !o.seconds && !o.autoplay) o.frames = kDefaultHeadlessFrames;
    engine.scenes().LoadNow(scene);
    // Simulated time: the wall clock moves with the frames, not with the machine.
    eng::WallClock::SetSimulated(eng::WallClock::Now());
    for (int frame = 0; WithinBounds(o, frame) && !drivers.finished(); ++frame) {
        drivers.BeforeFrame(frame);
        engine.Step(kHeadlessStep);
        if (!drivers.AfterFrame()) return 1;
    }
    return 0;
}

// Whether the frame just drawn (number `frame`, counting from 1) is the one to keep as a PNG:
// the asked-for frame, or else the last frame of a bounded run.
bool IsScreenshotFrame(const Options& o, int frame) {
    if (o.screenshot.empty()) return false;
    if (o.atFrame) return frame == *o.atFrame;
    return (o.frames || o.seconds) && !WithinBounds(o, frame);
}

// The sound device for a window run, handed to the engine while it lives. Without one the game
// runs silent and says so once.
class SoundDevice {
public:
    SoundDevice() {
        if (auto why = eng::MixerAudioOutput::Open(output_))
            eng::Log::Warning("Sound is off: " + *why, eng::LogAudience::Player);
        else
            eng::AudioSystem::Get().SetOutput(output_.get());
    }
    ~SoundDevice() {
        if (output_) eng::AudioSystem::Get().SetOutput(nullptr);
    }
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

private:
    std::unique_ptr<eng::MixerAudioOutput> output_;
};

// The ways to go on without a display, each as the command the player ran.
void SayHowToRunWithoutADisplay(const Invocation& run, const std::string& why) {
    std::cerr << "convoy: the window needs a display (" << why << "). Without one, run it\n"
              << "  in a virtual display (Debian package xvfb):  " << run.Line("xvfb-run -a") << "\n"
              << "  drawn off screen, unseen (pictures with --screenshot):  " << run.Line("SDL_VIDEODRIVER=offscreen")
              << "\n"
              << "  with no window at all:  " << run.Line("", "--headless") << "\n";
}

int RunWindow(eng::Engine& engine, const Options& o, const Drivers& drivers, const std::string& scene) {
    if (auto missing = eng::UiFonts::Missing()) {
        std::cerr << "convoy: " << *missing << "\n";
        return 1;
    }
    std::unique_ptr<eng::Window> window;
    if (auto why = eng::Window::Open({"Merge Convoy", o.screenWidth, o.screenHeight}, window)) {
        SayHowToRunWithoutADisplay(o.invocation, *why);
        return 1;
    }
    eng::Renderer renderer(*window);
    eng::WorldRenderPass world;
    renderer.AddPass(&world);
    eng::UiRenderPass ui;
    renderer.AddPass(&ui);
    engine.AddSystem(&renderer);
    // The window's flourishes: drawn only, so the game plays as it does headless.
    content::WindowJuice juice(engine.Service<eng::UiEffects>());
    engine.AddSystem(&juice);
    // The first scene starts its music once the device is there.
    SoundDevice sound;
    engine.scenes().LoadNow(scene);
    window->TakeFrameDelta();
    // A replayed file and the bot play as they do headless: frames of a fixed length and a wall
    // clock that moves with them, so the same file or seed reaches the same board and the same end
    // on any machine.
    const bool replay = drivers.input || drivers.bot;
    if (replay) eng::WallClock::SetSimulated(eng::WallClock::Now());
    int status = 0;
    bool shot = false;
    for (int frame = 0; WithinBounds(o, frame) && !drivers.finished(); ++frame) {
        if (!window->PumpEvents()) break;
        eng::Screen::SetSize(window->width(), window->height());
        drivers.BeforeFrame(frame);
        const float delta = window->TakeFrameDelta();
        engine.Step(replay ? kHeadlessStep : delta);
        if (!drivers.AfterFrame()) {
            status = 1;
            break;
        }
        if (IsScreenshotFrame(o, frame + 1)) {
            shot = true;
            if (!eng::Screenshot::Write(o.screenshot, window->width(), window->height())) status = 1;
        }
        window->EndFrame();
        // After the asked-for screenshot the run ends, unless its length was given as well.
        if (shot && o.atFrame && !o.frames && !o.seconds) break;
        window->CapFrameRate(o.uncapped ? 0 : eng::Time::targetFrameRate() > 0 ? eng::Time::targetFrameRate() : 60);
    }
    if (!o.screenshot.empty() && !shot) {
        std::cerr << "convoy: no screenshot was taken: the run ended before "
                  << (o.atFrame ? "frame " + std::to_string(*o.atFrame)
                                : std::string("its last frame (give --frames, --seconds or --at-frame)"))
                  << "\n";
        status = 1;
    }
    engine.RemoveSystem(&juice);
    engine.RemoveSystem(&renderer);
    return status;
}
} // namespace

int Run(const Options& o) {
    // The log file keeps every line; the terminal shows what the player can act on, or all of it.
    eng::Log::SetEcho(o.verbose ? eng::LogEcho::All : eng::LogEcho::Player);
    // A reader that went away (the dump or report piped to a program that exited) must fail the
    // write, which is reported, rather than kill the game.
    std::signal(SIGPIPE, SIG_IGN);
    std::optional<InputScriptPlayer> input;
    if (!o.inputFile.empty()) {
        std::string error;
        auto script = InputScript::Load(o.inputFile, error);
        if (!script) {
            std::cerr << "convoy: --input " << error << "\n";
            return 2;
        }
        input.emplace(std::move(*script));
    }
    if (o.dataDir.empty() && eng::DataFolder::Default(eng::DataFolder::AppName()).empty()) {
        std::cerr << "convoy: " << eng::DataFolder::kNoDefault << ", so there is no folder for the save and the log: "
                  << "name one with --data-dir DIR\n";
        return 1;
    }
    if (auto err = eng::ShareFolder::Check()) {
        std::cerr << "convoy: " << *err << "\n";
        return 1;
    }
    try {
        content::LoadData();
    } catch (const content::DataError& e) {
        std::cerr << "convoy: " << e.what() << "\n";
        return 1;
    }
    int status = 0;
    {
        // The run: everything it keeps belongs to this engine and goes with it.
        eng::Engine engine;
        eng::DataFolder::Set(o.dataDir);
        if (auto err = eng::DataFolder::Ensure()) {
            std::cerr << "convoy: " << *err << "; name a folder you can write with --data-dir DIR\n";
            return 1;
        }
        // Held while the engine runs: a second game on the folder would tear this one's files.
        if (auto err = eng::DataFolder::Lock()) {
            std::cerr << "convoy: " << *err << "\n";
            return 1;
        }
        eng::Log::SetFile(eng::DataFolder::File("convoy.log"));
        eng::DataFolder::RemoveStaleTemporaries();
        eng::Random::Seed(o.seed ? *o.seed : std::random_device{}());
        content::RegisterAll(engine);
        std::string scene = o.scene.empty() ? content::kFirstScene : o.scene;
        if (!engine.scenes().Has(scene)) {
            std::cerr << "convoy: unknown scene '" << scene << "'\n";
            return 2;
        }
        eng::Screen::SetSize(o.screenWidth, o.screenHeight);
        std::optional<Autoplay> bot;
        if (o.autoplay) {
            bot.emplace(engine, o.levels.value_or(1), Pace::Of(o.pace.value_or(Pace::Kind::Fast)));
            if (!o.report.empty())
                if (auto err = bot->OpenReport(o.report)) {
                    std::cerr << "convoy: " << *err << "\n";
                    return 1;
                }
        }
        StateDumpWriter dump(engine, o.dumpState, o.dumpEvery);
        const Drivers drivers{input ? &*input : nullptr, bot ? &*bot : nullptr, &dump};
        status = o.headless ? RunHeadless(engine, o, drivers, scene) : RunWindow(engine, o, drivers, scene);
        if (bot && bot->reportError()) {
            std::cerr << "convoy: " << *bot->reportError() << "\n";
            status = 1;
        }
        if (status == 0 && !dump.WriteLast()) status = 1;
        if (!dump.error().empty()) std::cerr << "convoy: " << dump.error() << "\n";
    }
    eng::Log::SetFile({});
    return status;
}

} // namespace app
