/*
 * Checks an event held in a static member whose listeners belong to one engine run. They are
 * added, raised and removed within a run, and are gone after Restart.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RunEvent.h"
#include "tests/support/EngineFixture.h"

namespace {
struct Board {
    static const eng::RunEvent<int> Changed;
};
const eng::RunEvent<int> Board::Changed;

struct Listener : eng::Component {
    std::vector<int> heard;
    void Hear(int n) { heard.push_back(n); }
};
} // namespace

using RunEvents = EngineFixture;

TEST_F(RunEvents, AClassWideEventWorksLikeAnEventAndEndsWithItsRun) {
    auto* listener = eng::GameObject::Create("Listener")->AddComponent<Listener>();
    int keyed = 0;
    Board::Changed.Add(listener, &Listener::Hear);
    Board::Changed.Add(this, [&keyed](int n) { keyed += n; });
    Board::Changed.Raise(2);
    // The key passed to Add removes the lambda, so keyed stays at 2 while the component still
    // hears 3.
    Board::Changed.Remove(this);
    Board::Changed.Raise(3);
    EXPECT_EQ(listener->heard, (std::vector<int>{2, 3}));
    EXPECT_EQ(keyed, 2);

    Restart();
    EXPECT_EQ(Board::Changed.Count(), 0u) << "a new run starts with no listeners";
    Board::Changed.Raise(4);
    EXPECT_EQ(keyed, 2);
}

// Uses plain TEST without the fixture, so this test starts no engine.
TEST(RunEvent, RaisingWithoutARunDoesNothing) {
    Board::Changed.Raise(1);
    EXPECT_EQ(Board::Changed.Count(), 0u);
}
