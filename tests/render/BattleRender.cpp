#include "tests/render/BattleRender.h"

#include <cstdlib>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/FinishedTutorial.h"
#include "tests/support/OffscreenGl.h"
#include "tests/support/TapOn.h"

void BattleRender::SetUp() {
    if (auto why = offscreen_gl::Open(width_, height_, window_)) GTEST_SKIP() << "no GL here: " << *why;
    // Laid out for that screen from the first frame, as a window of that size would be.
    eng::Screen::SetSize(width_, height_);
    world_ = std::make_unique<eng::WorldRenderPass>();
    ui_ = std::make_unique<eng::UiRenderPass>();
    renderer_ = std::make_unique<eng::Renderer>(*window_);
    renderer_->AddPass(world_.get());
    renderer_->AddPass(ui_.get());
}

// Objects go while the renderer and the GL context still exist. The renderer holds plain pointers
// to the passes, so it goes before them, and the window goes last.
void BattleRender::TearDown() {
    engine().DestroyAllNow();
    renderer_.reset();
    ui_.reset();
    world_.reset();
    window_.reset();
}

void BattleRender::EnterFirstLevel() {
    content::RegisterAll(engine());
    // Must come before the menu loads, or the first-run gate could send the player to the
    // tutorial.
    finished_tutorial::Mark();
    engine().scenes().LoadNow("Menu");
    Frames(2);
    TapOn(*engine().Find("StartButton"));
    Frames(4);
    ASSERT_EQ(engine().scenes().current(), "GameScene");
    // The route drawn and used: the board opens and the camera turns to the gameplay view.
    battleplay::DrawOnGround(engine(), battleplay::FieldLoop());
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
}

eng::WorldSnapshot BattleRender::Draw(const char* env) {
    engine().AddSystem(renderer_.get());
    Frames(1);
    engine().RemoveSystem(renderer_.get());
    eng::WorldSnapshot shot = eng::WorldSnapshot::Read(width_, height_);
    if (const char* out = std::getenv(env)) {
        EXPECT_TRUE(shot.SavePng(out));
    }
    return shot;
}
