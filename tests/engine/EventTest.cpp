/*
 * Checks the order in which an event calls its listeners, what attaching and detaching do during a
 * raise, and what happens to a listener whose component is gone. The listeners append to a shared
 * list or count their calls, so the tests compare what was called and in which order.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "tests/support/EngineFixture.h"

namespace {
struct Listener {
    std::vector<int>* calls;
    int id;
    // Puts listener and argument into one number: listener 1 raised with 5 records 105.
    void On(int v) { calls->push_back(id * 100 + v); }
};

void FreeListener(int) {}
} // namespace

TEST(Event, AttachOrderDoubleAttachAndSingleDetach) {
    std::vector<int> calls;
    Listener a{&calls, 1}, b{&calls, 2};
    eng::Event<int> ev;
    ev.Add(&a, &Listener::On);
    ev.Add(&b, &Listener::On);
    ev.Add(&a, &Listener::On);
    ev.Raise(5);
    EXPECT_EQ(calls, (std::vector<int>{105, 205, 105}));
    calls.clear();
    ev.Remove(&a, &Listener::On);
    ev.Raise(6);
    // The list was a, b, a; 106 coming before 206 shows that the later of the two attachments of a
    // was taken.
    EXPECT_EQ(calls, (std::vector<int>{106, 206})) << "one detach removes one occurrence";
    ev.Remove(&a, &Listener::On);
    ev.Remove(&a, &Listener::On);
    ev.Remove(FreeListener);
    calls.clear();
    ev.Raise(7);
    EXPECT_EQ(calls, (std::vector<int>{207})) << "removing what is not attached is harmless";
}

TEST(Event, RaiseWorksOnTheListAsItStood) {
    eng::Event<> ev;
    std::vector<std::string> calls;
    int token = 0;
    // The first listener adds one and removes itself while the event is being raised. That raise
    // still calls \"second\" and not \"added\"; the next one sees both changes.
    ev.Add(&token, [&] {
        calls.push_back("first");
        ev.Add(&calls, [&] { calls.push_back("added"); });
        ev.Remove(&token);
    });
    ev.Add(&calls, [&] { calls.push_back("second"); });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}

class EventOnComponents : public EngineFixture {};

TEST_F(EventOnComponents, ListenerOfADestroyedComponentIsSkipped) {
    struct Hearer : eng::Component {
        int heard = 0;
        void Hear() { ++heard; }
    };
    eng::Event<> ev;
    auto* go = eng::GameObject::Create("h");
    auto* h = go->AddComponent<Hearer>();
    ev.Add(h, &Hearer::Hear);
    ev.Raise();
    EXPECT_EQ(h->heard, 1);
    eng::Destroy(go);
    Frames(1);
    ev.Raise(); // would touch freed memory if the listener were called; ASan watches this
    // The listener was passed over, not detached, so it still counts.
    EXPECT_EQ(ev.Count(), 1u);
}
