/*
 * Checks that a bar with LookAtCamera points its forward axis along the line from the main camera
 * to itself. The fixture sets up the tagged camera, and each test places a bar, runs frames and
 * compares the resulting direction.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/Gameplay/Health/LookAtCamera.h"
#include "tests/support/EngineFixture.h"

namespace {
class Billboards : public EngineFixture {
protected:
    Billboards() {
        camera = eng::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 10, -10});
        camera->AddComponent<eng::Camera>();
    }
    eng::GameObject* Billboard(eng::Vec3 at) {
        auto* b = eng::GameObject::Create("Bar");
        b->transform().SetPosition(at);
        b->AddComponent<LookAtCamera>();
        return b;
    }
    eng::GameObject* camera = nullptr;
};

// Compares each axis with a small tolerance, since normalising and rotating leave rounding errors.
void ExpectNear(eng::Vec3 a, eng::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Billboards, FaceAwayFromTheCameraAlongTheLineOfSightAndFollowIt) {
    eng::GameObject* bar = Billboard({0, 0, 0});
    Frames(1);
    // Bar minus camera is (0,0,0) - (0,10,-10) = (0,-10,10), scaled to length 1.
    ExpectNear(bar->transform().forward(), eng::Vec3{0, -10, 10}.Normalized());
    camera->transform().SetPosition({10, 0, 0});
    Frames(1);
    ExpectNear(bar->transform().forward(), {-1, 0, 0});
}

TEST_F(Billboards, OneStandingAtTheCameraKeepsItsFacing) {
    // Same position as the camera, so the line between them has no length and gives no direction.
    eng::GameObject* bar = Billboard({0, 10, -10});
    const eng::Quat before = eng::Quat::Euler({0, 30, 0});
    bar->transform().SetRotation(before);
    Frames(2);
    ExpectNear(bar->transform().forward(), before * eng::Vec3::Forward());
}

TEST_F(Billboards, WithoutACameraNothingTurnsAndTheMissingCameraIsLogged) {
    eng::Destroy(camera);
    // The destroyed camera needs this frame to disappear before the bar is made.
    Frames(1);
    eng::LogCapture log;
    eng::GameObject* bar = Billboard({0, 0, 0});
    Frames(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "LookAtCamera: no main camera"));
    ExpectNear(bar->transform().forward(), eng::Vec3::Forward());
}
} // namespace
