/*
 * Checks when destroyed objects and components stop being reachable. The tests take Ref handles,
 * ask for a destruction and step frames, because a handle turns false only once a frame has
 * carried the destruction out. After that the handles may still be asked, while raw pointers to
 * the destroyed things must not be used.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"

using eng::GameObject;
using eng::Ref;

class Destruction : public EngineFixture {};

TEST_F(Destruction, ObjectCountsAsPresentUntilTheFrameEnds) {
    GameObject* go = GameObject::Create("doomed");
    GameObject* child = GameObject::Create("child", go);
    auto* comp = child->AddComponent<Recorder>();
    Ref<GameObject> handle(go);
    Ref<Recorder> compHandle(comp);

    struct Killer : eng::Component {
        Ref<GameObject> target;
        bool sawPresent = false;
        void OnUpdate() override {
            if (!target) return;
            eng::Destroy(target.Get());
            // Read right after the request, in the same hook: the handle still answers and the
            // pending flag alone tells of the coming end.
            sawPresent = static_cast<bool>(target) && target->IsDestroyPending();
        }
    };
    // The killer has no parent, so it survives the destruction and its flag can be read after the
    // frame.
    auto* killer = GameObject::Create("killer")->AddComponent<Killer>([&](Killer& k) { k.target = go; });
    Frames(1);
    EXPECT_TRUE(killer->sawPresent);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle) << "children and their components go with their parent";
    EXPECT_EQ(engine().Find("child"), nullptr);
}

TEST_F(Destruction, DelayedDestroyWaitsGameSeconds) {
    Ref<GameObject> go(GameObject::Create("later"));
    engine().Destroy(go.Get(), 0.5f);
    // At sixty frames a second 0.5 s is 30 frames, so the object must stand after 29 and be gone
    // after 31.
    Frames(29);
    EXPECT_TRUE(go);
    Frames(2);
    EXPECT_FALSE(go);
}

TEST_F(Destruction, DestroyingAComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("a");
    Ref<Recorder> r(go->AddComponent<Recorder>());
    eng::Destroy(r.Get());
    Frames(1);
    EXPECT_FALSE(r);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine().Find("a"), go);
}

TEST_F(Destruction, HooksThatDestroyMoreAreFollowedInTheSameFrame) {
    Ref<GameObject> second(GameObject::Create("second"));
    struct Chain : eng::Component {
        Ref<GameObject> next;
        void OnDestroyed() override { eng::Destroy(next.Get()); }
    };
    GameObject* first = GameObject::Create("first");
    // The second object is asked for only while the first is going, so one frame has to work off
    // both.
    first->AddComponent<Chain>([&](Chain& c) { c.next = second; });
    eng::Destroy(first);
    Frames(1);
    EXPECT_FALSE(second);
}

TEST_F(Destruction, HandleToReusedSlotStaysAbsent) {
    Ref<GameObject> old(GameObject::Create("old"));
    eng::Destroy(old.Get());
    Frames(1);
    for (int i = 0; i < 10; ++i) GameObject::Create("new");
    EXPECT_FALSE(old) << "a new object in the same slot must not answer for the old handle";
}
