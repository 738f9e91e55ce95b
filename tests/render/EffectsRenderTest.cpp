/*
 * Hands in contracts straight from the catalogue during the first level and draws the battlefield
 * offscreen at three moments. The game steps without this renderer in between, because it joins
 * the engine only for the frame of each picture. Pixels are checked in the first picture alone, on
 * a tyre wall and the crate; the later two are only drawn and, when asked for, saved.
 */
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/BattlePlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/OffscreenGl.h"

#include "content/Content.h"
#include "content/Readers/ContractCatalogue.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/UiRenderPass.h"
#include "engine/render/WorldRenderPass.h"
#include "engine/render/WorldSnapshot.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Gameplay/Health/PlayerHealth.h"

using namespace eng;

namespace {
class EffectsDrawn : public EngineFixture {
protected:
    void HandIn(const char* name) {
        content::ContractCatalogue::ByName().at(name)->Completed(nullptr, [] {});
        Frames(40);
    }
    // One frame drawn; kept as a PNG in $CONVOY_EFFECTS_SHOTS when set.
    WorldSnapshot Shot(Renderer& renderer, const std::string& name) {
        engine().AddSystem(&renderer);
        Frames(1);
        engine().RemoveSystem(&renderer);
        WorldSnapshot shot = WorldSnapshot::Read(540, 960);
        if (const char* dir = std::getenv("CONVOY_EFFECTS_SHOTS")) {
            EXPECT_TRUE(shot.SavePng((std::filesystem::path(dir) / (name + ".png")).string()));
        }
        return shot;
    }
    // Projects a world point through the current main camera and reads the pixel there. Call it
    // before more frames run, or the camera may no longer match the picture; the point must be in
    // view.
    static Color At(const WorldSnapshot& shot, Vec3 world) {
        Vec3 p = Camera::main()->WorldToScreenPoint(world);
        return shot.At(static_cast<int>(p.x), static_cast<int>(p.y));
    }
};
} // namespace

// The first level with every effect of the catalogue on the field: the defences round the base,
// then the cars' trails and the spells, each drawn where the battle camera shows it.
TEST_F(EffectsDrawn, TheContractEffectsAreSeenOnTheBattlefield) {
    // Declared outside the block so that the renderer and passes inside it are destroyed first.
    std::unique_ptr<Window> window;
    if (auto why = offscreen_gl::Open(540, 960, window)) GTEST_SKIP() << "no GL here: " << *why;
    {
        WorldRenderPass world;
        UiRenderPass ui;
        Renderer renderer(*window);
        renderer.AddPass(&world);
        renderer.AddPass(&ui);

        content::RegisterAll(engine());
        battleplay::PlayFirstLevelToItsContracts(engine());
        Frames(60);

        // Each hand-in runs 40 frames, so these six take 240; with the 30 below, the first effect
        // has had 270 frames by the picture.
        for (const char* c : {"BarbedWire", "WireField", "FireWall", "TyreWall", "LootCrate", "DeployMinigun"})
            HandIn(c);
        Frames(30);
        WorldSnapshot defences = Shot(renderer, "defences");
        GameObject* tyre = engine().Find("TireWallPiece");
        ASSERT_NE(tyre, nullptr);
        const Color wall = At(defences, tyre->transform().position() + Vec3{0, 0.9f, 0});
        // A sum below 1.2 means an average under 0.4 a channel: a mid grey of 0.5 each gives 1.5
        // and fails.
        EXPECT_LT(wall.r + wall.g + wall.b, 1.2f) << "a tyre wall is drawn dark";
        const Color crate = At(defences, Vec3{-12, 1.2f, 15});
        EXPECT_GT(crate.r, crate.b + 0.25f) << "the loot crate is gold";

        for (const char* c : {"MegaBumper", "OilySteps"}) HandIn(c);
        Frames(120);
        Shot(renderer, "oil-trail");
        for (const char* c :
             {"HellSteps", "RushHour", "HellRider", "RoadRage", "FastAsBullet", "HeavyWeapons", "CoolGlasses"})
            HandIn(c);
        for (PlayerHealth* h : engine().FindAll<PlayerHealth>())
            if (h->_playerType == PLayerType::Base) h->GetDamage(100);
        HandIn("DinnerTime");
        Frames(20);
        Shot(renderer, "fire-trail-and-spells");
        // The level's objects go while the passes, renderer and window still exist.
        engine().DestroyAllNow();
    }
}
