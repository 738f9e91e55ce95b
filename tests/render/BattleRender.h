#pragma once
#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderPass.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/render/WorldSnapshot.h"
#include "tests/support/EngineFixture.h"

// The first level entered from the real menu, headless until drawn once into an offscreen window
// (540 x 960 unless a test sets another screen in its constructor) by the world and interface
// passes. Skipped where there is no GL.
class BattleRender : public EngineFixture {
protected:
    int width_ = 540;
    int height_ = 960;

    void SetUp() override;
    void TearDown() override;
    // START tapped in the menu, a loop drawn and used: the battle in its merge phase.
    void EnterFirstLevel();
    // One frame drawn; when `env` names a file in the environment the picture is saved there.
    eng::WorldSnapshot Draw(const char* env);

private:
    std::unique_ptr<eng::Window> window_;
    std::unique_ptr<eng::WorldRenderPass> world_;
    std::unique_ptr<eng::UiRenderPass> ui_;
    std::unique_ptr<eng::Renderer> renderer_;
};
