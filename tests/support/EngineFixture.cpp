/*
 * Gives each test a new engine with its own data folder and a simulated clock, and turns the log
 * echo off for the whole test program.
 */
#include "tests/support/EngineFixture.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/prefs/DataFolder.h"

namespace {
// Tests read what the game logs through LogCapture; the lines would only clutter the output.
class QuietLog : public ::testing::Environment {
    void SetUp() override { eng::Log::SetEcho(eng::LogEcho::None); }
    void TearDown() override { eng::Log::SetEcho(eng::LogEcho::Player); }
};
[[maybe_unused]] ::testing::Environment* const kQuietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);
} // namespace

EngineFixture::EngineFixture() {
    StartRun(1'000'000.0);
}

EngineFixture::~EngineFixture() {
    engine_.reset();
}

void EngineFixture::Restart() {
    const double now = eng::WallClock::Now();
    // The old engine goes before StartRun builds the next, so two never overlap; the time was read
    // while it still existed.
    engine_.reset();
    StartRun(now);
}

void EngineFixture::StartRun(double wallClock) {
    engine_ = std::make_unique<eng::Engine>();
    eng::DataFolder::Set(dataDir_.path());
    eng::WallClock::SetSimulated(wallClock);
}
