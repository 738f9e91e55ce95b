/*
 * Checks how scenes replace each other and which objects lookups return. SetUp registers two
 * scenes as functions that create their objects, and the tests switch between them. LoadNow acts
 * at once, while Load waits for the end of the frame, so a test calls Frames(1) before it looks at
 * the result.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Keeper.h"
#include "engine/core/Log.h"
#include "tests/support/EngineFixture.h"

using eng::GameObject;
using eng::Ref;

namespace {
struct Single : eng::Component, eng::RunKeeper<Single> {
    bool claimed = false;
    // Scene A creates a Single on each load, so a second load brings a rival that finds the claim
    // already taken.
    void OnCreate() override { claimed = ClaimKeeper(this); }
};
} // namespace

class Scenes : public EngineFixture {
protected:
    void SetUp() override {
        engine().scenes().Register("A", [] {
            GameObject::Create("fromA");
            GameObject::Create("keeper")->AddComponent<Single>();
        });
        engine().scenes().Register("B", [] { GameObject::Create("fromB"); });
    }
};

TEST_F(Scenes, LoadReplacesTheSceneAtTheEndOfTheFrame) {
    std::vector<std::string> loaded;
    engine().scenes().loaded.Add(this, [&](const std::string& n) { loaded.push_back(n); });
    engine().scenes().LoadNow("A");
    engine().scenes().Load("B");
    EXPECT_NE(engine().Find("fromA"), nullptr) << "nothing changes before the frame ends";
    Frames(1);
    EXPECT_EQ(engine().Find("fromA"), nullptr);
    EXPECT_NE(engine().Find("fromB"), nullptr);
    EXPECT_EQ(engine().scenes().current(), "B");
    EXPECT_EQ(loaded, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Scenes, KeeperSurvivesLoadsAndLaterCopiesDestroyThemselves) {
    engine().scenes().LoadNow("A");
    // A Ref can be tested after the object is gone, which a raw pointer could not, so it can show
    // whether the keeper survived the load.
    Ref<Single> first = Single::Instance();
    ASSERT_TRUE(first);
    engine().scenes().Load("B");
    Frames(1);
    EXPECT_TRUE(first) << "the keeper stays across a load";
    engine().scenes().Load("A");
    Frames(1);
    EXPECT_EQ(Single::Instance(), first.Get());
    EXPECT_EQ(engine().FindAll<Single>().size(), 1u) << "the second copy destroyed itself";
}

TEST_F(Scenes, UnknownSceneIsLoggedAndIgnored) {
    eng::LogCapture log;
    // Loading A first gives current() a known value that the failed load must leave alone.
    engine().scenes().LoadNow("A");
    engine().scenes().Load("Nowhere");
    Frames(1);
    EXPECT_EQ(engine().scenes().current(), "A");
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Nowhere"));
}

TEST_F(Scenes, FindsOnlyActiveObjects) {
    GameObject* a = GameObject::Create("thing");
    a->SetTag("Wire");
    GameObject* b = GameObject::Create("thing");
    b->SetTag("Wire");
    a->SetActive(false);
    EXPECT_EQ(engine().Find("thing"), b);
    EXPECT_EQ(engine().FindAllWithTag("Wire"), (std::vector<GameObject*>{b}));
}
