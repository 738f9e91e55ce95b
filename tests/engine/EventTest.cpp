/*
 * Pins down how events call their listeners: in the order of attachment, with changes made during
 * a raise, and with listeners whose component has been destroyed or switched off. The first tests
 * drive a plain event directly. The later ones use `ActiveHearer`, which attaches itself to a
 * speaker's event and to a class-wide one each time it is activated and writes what it hears into
 * the fixture's list. That list, together with the events' listener counts, shows both calls that
 * should not happen and listeners left behind.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"
#include "tests/support/EngineFixture.h"

namespace {
// Packs the listener and the value into one number, so a single list shows who was called, with
// what and in which order: listener 2 hearing 5 records 205.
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
    // The list is a, b, a. What remains is a, b, so the detach takes the latest occurrence; taking
    // the first would leave b, a and record 206 before 106.
    ev.Remove(&a, &Listener::On);
    ev.Raise(6);
    EXPECT_EQ(calls, (std::vector<int>{106, 206})) << "one detach removes one occurrence";
    ev.Remove(&a, &Listener::On);
    ev.Remove(&a, &Listener::On);
    // `FreeListener` was never attached, and this call must leave the listener of `b` in place.
    ev.Remove(FreeListener);
    calls.clear();
    ev.Raise(7);
    EXPECT_EQ(calls, (std::vector<int>{207})) << "removing what is not attached is harmless";
}

TEST(Event, RaiseWorksOnTheListAsItStood) {
    eng::Event<> ev;
    std::vector<std::string> calls;
    int token = 0;
    // The address serves only as the key by which the listener can be removed. This one adds a
    // listener and removes itself in mid-raise: the added one must wait for the next raise, and
    // "second" must not be skipped because the list got shorter.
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
    // Destruction takes effect at the end of the frame, so without this the component would still
    // be alive at the next raise.
    Frames(1);
    ev.Raise(); // would touch freed memory if the listener were called; ASan watches this
    // The dead listener is passed over but its entry stays in the list.
    EXPECT_EQ(ev.Count(), 1u);
}

// Removals count at once, unlike additions, which wait for the next raise. "second" is taken away
// before its turn, and the clear in "third" stops the last listener although the raise had started
// with it in the list.
TEST(Event, AListenerTakenAwayDuringARaiseIsNotCalledByIt) {
    eng::Event<> ev;
    std::vector<std::string> calls;
    int first = 0, second = 0, third = 0;
    ev.Add(&first, [&] {
        calls.push_back("first");
        ev.Remove(&second);
    });
    ev.Add(&second, [&] { calls.push_back("second"); });
    ev.Add(&third, [&] {
        calls.push_back("third");
        ev.Clear();
    });
    ev.Add(&calls, [&] { calls.push_back("after the clear"); });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    EXPECT_EQ(ev.Count(), 0u);
}

namespace {
// Hears a component's event and a class-wide one while it is active, into a record that outlives
// it; `onHear` lets a case act from inside the delivery.
struct Speaker : eng::Component {
    eng::Event<int> said;
};
struct ActiveHearer : eng::Component {
    // Shared by all hearers and alive for the whole run, so a listener left behind would carry
    // over into later cases. This is why the tests check that its count returns to what is
    // expected.
    static const eng::RunEvent<int> Rang;
    eng::Ref<Speaker> speaker;
    std::vector<std::string>* record = nullptr;
    std::string name = "h";
    std::function<void(ActiveHearer&)> onHear;
    // Asks to listen too early, as a mistaken component would.
    bool listenInCreate = false;
    void Hear(int v) { Note("said", v); }
    void HearRing(int v) { Note("rang", v); }

protected:
    void OnCreate() override {
        if (listenInCreate) ListenWhileActive(Rang, &ActiveHearer::HearRing);
    }
    // Attaches anew on each activation and has no matching removal, since `ListenWhileActive` ends
    // the listening itself. A hearer without a speaker listens to the class-wide event only, which
    // the last test uses.
    void OnActivate() override {
        if (Speaker* s = speaker.Get()) ListenWhileActive(s->said, &ActiveHearer::Hear);
        ListenWhileActive(Rang, &ActiveHearer::HearRing);
    }

private:
    // The line is recorded before the hook runs, so the delivery is on record whatever the hook
    // does to this component.
    void Note(const char* what, int v) {
        record->push_back(name + " " + what + " " + std::to_string(v));
        if (onHear) onHear(*this);
    }
};
const eng::RunEvent<int> ActiveHearer::Rang;

class ListeningWhileActive : public EngineFixture {
protected:
    ListeningWhileActive() { speaker = eng::GameObject::Create("speaker")->AddComponent<Speaker>(); }
    // The fields are set in the callback, which runs before `OnCreate` and `OnActivate`; set after
    // `AddComponent` returned, the speaker would come too late to be listened to. The parent is
    // attached first, so the hearer is already in its place in the hierarchy when it is created.
    ActiveHearer* MakeHearer(const std::string& name, eng::GameObject* under = nullptr) {
        eng::GameObject* go = eng::GameObject::Create(name);
        if (under) go->transform().SetParent(&under->transform(), false);
        return go->AddComponent<ActiveHearer>([&](ActiveHearer& h) {
            h.speaker = speaker;
            h.record = &heard;
            h.name = name;
        });
    }
    void RaiseBoth(int v) {
        speaker->said.Raise(v);
        ActiveHearer::Rang.Raise(v);
    }
    Speaker* speaker = nullptr;
    eng::Ref<eng::GameObject> parent;
    std::vector<std::string> heard;
};
} // namespace

// Every way out of the active hierarchy ends both listeners; every way back listens once again,
// however often the component goes and comes back.
TEST_F(ListeningWhileActive, EndsWithEachWayOfLeavingAndComesBackOnce) {
    struct Way {
        const char* name;
        std::function<void(ActiveHearer&)> leave;
        std::function<void(ActiveHearer&)> back; // none: gone for good
    };
    const std::vector<Way> ways = {
        {"object deactivated", [](ActiveHearer& h) { h.gameObject()->SetActive(false); },
         [](ActiveHearer& h) { h.gameObject()->SetActive(true); }},
        {"component disabled", [](ActiveHearer& h) { h.SetEnabled(false); },
         [](ActiveHearer& h) { h.SetEnabled(true); }},
        {"parent deactivated", [this](ActiveHearer&) { parent->SetActive(false); },
         [this](ActiveHearer&) { parent->SetActive(true); }},
        {"component destroyed", [](ActiveHearer& h) { eng::Destroy(&h); }, nullptr},
        {"object destroyed", [](ActiveHearer& h) { eng::Destroy(h.gameObject()); }, nullptr},
        {"parent destroyed", [this](ActiveHearer&) { eng::Destroy(parent.Get()); }, nullptr},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        parent = eng::GameObject::Create("parent");
        heard.clear();
        // Held by a reference that turns empty on destruction, because some of the ways below
        // destroy the hearer.
        eng::Ref<ActiveHearer> h = MakeHearer("h", parent.Get());
        // One round would not show a listener attached twice on return; from the second round on
        // it would double the lines.
        for (int round = 0; round < 3; ++round) {
            RaiseBoth(1);
            way.leave(*h);
            // Lets a pending destruction happen before the second raise, which nobody should hear.
            Frames(1);
            RaiseBoth(2);
            EXPECT_EQ(speaker->said.Count(), 0u);
            EXPECT_EQ(ActiveHearer::Rang.Count(), 0u);
            if (!way.back) {
                EXPECT_FALSE(h);
                break;
            }
            way.back(*h);
        }
        const std::vector<std::string> once = {"h said 1", "h rang 1"};
        std::vector<std::string> expected;
        // Each round adds the two lines of value 1 and none of value 2: six lines for a way that
        // can be undone, two for one that can't.
        for (int round = 0; round < (way.back ? 3 : 1); ++round)
            expected.insert(expected.end(), once.begin(), once.end());
        EXPECT_EQ(heard, expected);
        if (h) eng::Destroy(h->gameObject());
        if (parent) eng::Destroy(parent.Get());
        Frames(1);
    }
}

// A delivery that ends listeners, its own or the next one's, calls nobody who has stopped
// listening, and one that comes back within it is not heard twice.
TEST_F(ListeningWhileActive, ListenersEndedDuringADeliveryAreNotCalledByIt) {
    struct Case {
        const char* name;
        std::function<void(ActiveHearer& first, ActiveHearer& second)> act;
        std::vector<std::string> firstRaise;
        std::vector<std::string> secondRaise;
    };
    const std::vector<Case> cases = {
        {"the first disables the second",
         [](ActiveHearer&, ActiveHearer& second) { second.SetEnabled(false); },
         {"a said 1", "a rang 1"},
         {"a said 2", "a rang 2"}},
        {"the first deactivates itself and comes back",
         [](ActiveHearer& first, ActiveHearer&) {
             // Returning puts the listener at the end of both lists. The raise of `said` under way
             // doesn't call it again, while `Rang`, raised afterwards, already has b before a.
             first.SetEnabled(false);
             first.SetEnabled(true);
         },
         {"a said 1", "b said 1", "b rang 1", "a rang 1"},
         {"b said 2", "a said 2", "b rang 2", "a rang 2"}},
        // A destroyed object lives to the end of the frame, and listens that long.
        {"the first destroys the second",
         [](ActiveHearer&, ActiveHearer& second) { eng::Destroy(second.gameObject()); },
         {"a said 1", "b said 1", "a rang 1", "b rang 1"},
         {"a said 2", "a rang 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        ActiveHearer* a = MakeHearer("a");
        eng::Ref<ActiveHearer> b = MakeHearer("b");
        bool acted = false;
        a->onHear = [&](ActiveHearer& self) {
            // Acts on the first delivery only. Without this, disabling and enabling again would be
            // repeated on each later one and change the order once more.
            if (acted) return;
            acted = true;
            c.act(self, *b);
        };
        RaiseBoth(1);
        EXPECT_EQ(heard, c.firstRaise);
        Frames(1);
        heard.clear();
        RaiseBoth(2);
        EXPECT_EQ(heard, c.secondRaise);
        // A destroyed second hearer empties the reference and a disabled one fails the other test;
        // either way only the first is left listening.
        const size_t listening = b && b->isActiveAndEnabled() ? 2 : 1;
        EXPECT_EQ(speaker->said.Count(), listening);
        EXPECT_EQ(ActiveHearer::Rang.Count(), listening);
        eng::Destroy(a->gameObject());
        if (b) eng::Destroy(b->gameObject());
        Frames(1);
    }
}

// The speaker goes first: the hearer's end of listening leaves the freed event alone (ASan
// watches this), and its own destruction still ends the class-wide listener.
TEST_F(ListeningWhileActive, AnEventGoneFirstIsLeftAlone) {
    ActiveHearer* h = MakeHearer("h");
    // The fixture's plain `speaker` pointer dangles once the frame has run, so from there on the
    // test touches only the class-wide event and `RaiseBoth` must not be used.
    eng::Destroy(speaker->gameObject());
    Frames(1);
    eng::Destroy(h->gameObject());
    Frames(1);
    EXPECT_EQ(ActiveHearer::Rang.Count(), 0u);
}

// Listening "while active" when not active is a mistake: it is refused with a warning, and the
// component listens once it is activated, not twice.
TEST_F(ListeningWhileActive, AskedWhileInactiveItListensToNothingAndSaysSo) {
    eng::LogCapture log;
    auto* go = eng::GameObject::Create("late");
    auto* h = go->AddComponent<ActiveHearer>([&](ActiveHearer& a) {
        a.record = &heard;
        a.listenInCreate = true;
        // Disabled during setup, so `OnCreate` runs on an inactive component and its early request
        // meets the refusal.
        a.SetEnabled(false);
    });
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "ListenWhileActive on inactive"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "of 'late' ignored"));
    EXPECT_EQ(ActiveHearer::Rang.Count(), 0u);
    h->SetEnabled(true);
    ActiveHearer::Rang.Raise(1);
    // A single line shows that the refused request was dropped, not kept for later: only the one
    // made in `OnActivate` counts.
    EXPECT_EQ(heard, (std::vector<std::string>{"h rang 1"}));
    h->SetEnabled(false);
    EXPECT_EQ(ActiveHearer::Rang.Count(), 0u);
}
