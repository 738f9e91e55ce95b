#pragma once
#include <memory>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderPass.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/render/WorldSnapshot.h"
#include "tests/support/EngineFixture.h"

// The first level entered from the real menu, headless until drawn once into a 540 x 960
// offscreen window by the world and interface passes. Skipped where there is no GL.
class BattleRender : public EngineFixture {
protected:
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
