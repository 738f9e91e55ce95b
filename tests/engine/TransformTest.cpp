/*
 * Checks position, rotation and scale through parent chains, and component lookup along them. The
 * tests build small hierarchies, change one transform and compare the derived values with results
 * worked out by hand. No frames are stepped, so changes must be visible at once.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

using eng::GameObject;
using eng::Quat;
using eng::Vec3;

namespace {
// Rotations go through floating-point trigonometry, so components are compared with a small
// tolerance.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
} // namespace

class Transforms : public EngineFixture {};

TEST_F(Transforms, WorldAndLocalThroughARotatedScaledParent) {
    GameObject* parent = GameObject::Create("p");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quat::Euler(0, 90, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("c", parent);
    child->transform().SetLocalPosition({0, 0, 1});
    // The parent doubles (0,0,1) to (0,0,2), the 90 degree turn about y makes that (2,0,0), and
    // adding (10,0,0) gives (12,0,0).
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    child->transform().SetPosition({10, 4, 0});
    // The world offset (0,4,0) lies on the turning axis, so just the scale counts: 4 / 2 = 2.
    ExpectNear(child->transform().localPosition(), {0, 2, 0});
    ExpectNear(parent->transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
}

TEST_F(Transforms, ReparentKeepsWorldPlacementWhenAsked) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({5, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform().SetPosition({1, 1, 1});
    b->transform().SetParent(&a->transform(), true);
    ExpectNear(b->transform().position(), {1, 1, 1});
    // Keeping the world place gave b the local position (1-5,1,1) = (-4,1,1). Passing false keeps
    // those local numbers, which now count as world ones.
    b->transform().SetParent(nullptr, false);
    ExpectNear(b->transform().position(), {-4, 1, 1});
}

TEST_F(Transforms, ParentingIntoOwnSubtreeIsRefused) {
    eng::LogCapture log;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a);
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "own subtree"));
}

TEST_F(Transforms, LookAtAndLookRotationAgree) {
    GameObject* a = GameObject::Create("a");
    a->transform().SetPosition({1, 0, 1});
    a->transform().LookAt({1, 0, 5});
    ExpectNear(a->transform().forward(), {0, 0, 1});
    a->transform().LookAt({-3, 0, 1});
    ExpectNear(a->transform().forward(), {-1, 0, 0});
    // Different angles can describe the same rotation, so the test compares a rotated vector
    // instead of the angles.
    ExpectNear(Quat::Euler(Quat::Euler(30, 45, 10).EulerAngles()) * Vec3{1, 2, 3},
               Quat::Euler(30, 45, 10) * Vec3{1, 2, 3});
}

TEST_F(Transforms, ComponentLookupInChildrenAndParents) {
    struct Marker : eng::Component {};
    GameObject* root = GameObject::Create("r");
    GameObject* mid = GameObject::Create("m", root);
    GameObject* leaf = GameObject::Create("l", mid);
    auto* m = mid->AddComponent<Marker>();
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), m);
    EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m);
    EXPECT_EQ(leaf->GetComponent<Marker>(), nullptr);
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    // The default search skips inactive objects; passing true includes them.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m);
}
