#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"
#include "tests/support/EngineFixture.h"

namespace {
struct Listener {
    std::vector<int>* calls;
    int id;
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
    EXPECT_EQ(ev.Count(), 1u);
}

namespace {
// Hears a component's event and a class-wide one while it is active.
struct Speaker : eng::Component {
    eng::Event<int> said;
};
struct ActiveHearer : eng::Component {
    static const eng::RunEvent<> Rang;
    eng::Ref<Speaker> speaker;
    std::vector<int> heard;
    void Hear(int v) { heard.push_back(v); }
    void HearRing() { heard.push_back(-1); }

protected:
    void OnActivate() override {
        if (Speaker* s = speaker.Get()) ListenWhileActive(s->said, &ActiveHearer::Hear);
        ListenWhileActive(Rang, &ActiveHearer::HearRing);
    }
};
const eng::RunEvent<> ActiveHearer::Rang;
} // namespace

TEST_F(EventOnComponents, ListenersWhileActiveEndWithDeactivationAndComeBackOnceWithActivation) {
    auto* speaker = eng::GameObject::Create("speaker")->AddComponent<Speaker>();
    auto* go = eng::GameObject::Create("h");
    auto* h = go->AddComponent<ActiveHearer>([&](ActiveHearer& a) { a.speaker = speaker; });
    speaker->said.Raise(1);
    ActiveHearer::Rang.Raise();
    // Each way out of the active hierarchy ends both, and each way back listens once again.
    go->SetActive(false);
    speaker->said.Raise(2);
    ActiveHearer::Rang.Raise();
    go->SetActive(true);
    h->SetEnabled(false);
    speaker->said.Raise(3);
    h->SetEnabled(true);
    speaker->said.Raise(4);
    ActiveHearer::Rang.Raise();
    EXPECT_EQ(h->heard, (std::vector<int>{1, -1, 4, -1}));
    EXPECT_EQ(speaker->said.Count(), 1u);
    EXPECT_EQ(ActiveHearer::Rang.Count(), 1u);
    // The speaker goes first: the hearer's end of listening leaves the freed event alone (ASan
    // watches this), and its own destruction ends the class-wide listener.
    eng::Destroy(speaker->gameObject());
    Frames(1);
    eng::Destroy(go);
    Frames(1);
    EXPECT_EQ(ActiveHearer::Rang.Count(), 0u);
}
