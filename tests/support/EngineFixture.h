#pragma once
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/TempDir.h"

// A fresh engine and an empty, private data folder for each test. Everything a run keeps belongs
// to the engine, so a new engine is a new run: nothing needs resetting by hand.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    eng::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_.path(); }
    // Runs frames of 1/60 s.
    void Frames(int n) { engine_->StepFrames(n); }
    // Ends this run and starts another on the same data folder, as a player restarting would;
    // the wall clock goes on from where it was.
    void Restart();

private:
    // A new engine on this test's data folder, its wall clock simulated from `wallClock` (its
    // generator starts from the engine's fixed seed).
    void StartRun(double wallClock);

    TempDir dataDir_;
    std::unique_ptr<eng::Engine> engine_;
};
