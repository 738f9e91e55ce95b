// One frame holding every kind of work the engine runs, each piece written into a journal as it
// happens, against the frame order docs/engine.md gives.
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/RecordingAudioOutput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using eng::GameObject;
using Lines = std::vector<std::string>;

namespace {

// The journal. A walking agent is watched too: the first line written after it moved says so,
// which puts the navigation step between the two lines around it.
struct Journal {
    Lines lines;
    // Off during the setup and the warm-up frames, when the hooks already run and call Note; their
    // lines are dropped.
    bool on = false;
    eng::Ref<GameObject> walker;
    eng::Vec3 walkerAt;

    // The walker has been moving since the warm-up, so its place is taken afresh here. Otherwise
    // the first note would report a move made in earlier frames.
    void Start() {
        on = true;
        if (GameObject* w = walker.Get()) walkerAt = w->transform().position();
    }
    // The agent has no hook to write from, so its move is found by comparing places on each note,
    // and its line goes in before the caller's. In the expected list, navigation therefore appears
    // just ahead of the sound line, the first note written after the agents moved.
    void Note(std::string what) {
        if (!on) return;
        if (GameObject* w = walker.Get(); w && w->transform().position() != walkerAt) {
            // Remembering the new place gives one navigation line for each move; without it every
            // later note in the frame would add another.
            walkerAt = w->transform().position();
            lines.push_back("navigation: agents move");
        }
        lines.push_back(std::move(what));
    }
};

// Writes a labelled line from each frame hook, and in its update sets off the work whose effect
// must come later in the frame. Destroying an object and loading a scene are only requested here;
// their lines are expected after the render line.
class Hooks : public eng::Component {
public:
    std::string label;
    // Followed without a null check, so it has to be set before the first hook runs. AddHooks sets
    // it in the callback it hands to AddComponent.
    Journal* journal = nullptr;
    // Destroyed, and a scene load asked for, in this component's next update.
    eng::Ref<GameObject> doomed;
    bool loadScene = false;

    void StartWaiting() { StartRoutine(WaitAFrame()); }

protected:
    void OnFirstFrame() override { Note("first frame"); }
    void OnFixedStep() override { Note("fixed step"); }
    void OnUpdate() override {
        // Reading the button here shows that the press injected before the frame has already
        // reached the input state when updates run.
        Note(eng::Input::GetMouseButtonDown(0) ? "update, pointer down" : "update");
        if (GameObject* d = doomed.Get()) eng::Destroy(d);
        if (loadScene) eng::Engine::Get().scenes().Load("Next");
        // Cleared after one request, so a later update does not load the scene again.
        loadScene = false;
    }
    void OnLateUpdate() override { Note("late update"); }
    void OnTriggerBegin(eng::Collider&) override { Note("contact begins"); }

private:
    // Suspends once and writes when it is resumed. The expected place for that line is after both
    // components' updates and before the tween advances.
    eng::Routine WaitAFrame() {
        co_await eng::NextFrame{};
        journal->Note("routine resumes");
    }
    void Note(const char* what) { journal->Note(label + ": " + what); }
};

struct DestroyNote : eng::Component {
    Journal* journal = nullptr;
    void OnDestroyed() override { journal->Note("destroyed"); }
};

struct PressNote : eng::Component, eng::PointerDownHandler {
    Journal* journal = nullptr;
    void OnPointerDown(eng::PointerEventData&) override { journal->Note("interface: pointer down"); }
};

// Takes the place of a layout group and arranges nothing. The line is expected twice in one frame:
// before the pointer press is delivered, and again between the late updates and the render, so
// changes made by updates are laid out before drawing.
struct LayoutNote : eng::LayoutGroup {
    Journal* journal = nullptr;
    void Arrange() override { journal->Note("interface: layout"); }
};

// Notes the moment a volume gets to the voice, then hands the call on to the base class, which
// goes on recording as usual.
struct GainNote : RecordingAudioOutput {
    Journal* journal = nullptr;
    void SetGain(uint64_t voice, float gain) override {
        journal->Note("sound: volume reaches the voice");
        RecordingAudioOutput::SetGain(voice, gain);
    }
};

// Stands where the renderer stands in the order of systems (a headless run has none).
struct DrawNote : eng::EngineSystem {
    Journal* journal = nullptr;
    eng::SystemOrder Order() const override { return eng::SystemOrder::Drawing; }
    void OnRender() override { journal->Note("render"); }
};

// Holds the journal and everything that writes into it. Its helpers build one piece of the scene
// each, and the test itself decides which pieces exist during the warm-up and which are new to the
// measured frame.
class FrameOrder : public EngineFixture {
protected:
    FrameOrder() {
        // The systems join in the reverse of their order in the frame: the frame must not run
        // them in the order they were first asked for.
        draw.journal = &journal;
        // The engine is given the address of a member, so the destructor has to take the system
        // out again before the member goes.
        engine().AddSystem(&draw);
        eng::AudioSystem::Get();
        eng::TweenSystem::Get();
        eng::NavMesh::Get();
        eng::PhysicsWorld::Get();
        eng::UiSystem::Get();
        eng::EventSystem::current();
        eng::Input::GetMouseButton(0);
        output.journal = &journal;
        engine().scenes().Register("Next", [this] { journal.Note("scene loads"); });
    }
    // This body runs while the members still exist. The components hold pointers to the journal
    // and DestroyNote writes to it as it dies, so the objects must be destroyed here and not in
    // the base fixture, whose destructor runs after the journal is gone.
    ~FrameOrder() override {
        engine().RemoveSystem(&draw);
        engine().DestroyAllNow();
    }

    Hooks* AddHooks(GameObject* g, const char* label) {
        return g->AddComponent<Hooks>([&](Hooks& h) {
            h.label = label;
            h.journal = &journal;
        });
    }
    // The ground is one unit high and centred at -0.5, which puts its top at height 0, where the
    // walker stands. The walk is 20 units at speed 4, about five seconds, so the walker is still
    // on its way after 30 frames.
    void Walker() {
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<eng::NavSurface>([](eng::NavSurface& s) { s.SetSize({40, 1, 40}); });
        GameObject* walker = GameObject::Create("Walker");
        walker->transform().SetPosition({-10, 0, 0});
        walker->AddComponent<eng::NavMeshAgent>([](eng::NavMeshAgent& a) { a.SetSpeed(4); })
            ->SetDestination({10, 0, 0});
        journal.walker = walker;
    }
    void Panel() {
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<eng::CanvasScaler>();
        canvas->AddComponent<eng::Canvas>();
        auto* rect = eng::RectTransform::Create("Panel", canvas);
        rect->SetSizeDelta({400, 400});
        GameObject* panel = rect->gameObject();
        panel->AddComponent<eng::Image>();
        panel->AddComponent<PressNote>([&](PressNote& p) { p.journal = &journal; });
        panel->AddComponent<LayoutNote>([&](LayoutNote& l) { l.journal = &journal; });
    }
    // Neither object that gets this collider is given a position, so the two spheres lie on the
    // same spot and overlap at once. Only one of them carries Hooks, hence a single contact line.
    void Ball(GameObject* g) {
        g->AddComponent<eng::SphereCollider>([](eng::SphereCollider& s) {
            s.SetRadius(1);
            s.SetTrigger(true);
        });
    }

    // Declared ahead of the members that point to it, so it is destroyed after them.
    Journal journal;
    DrawNote draw;
    GainNote output;
    eng::AudioClip clip{"Tone", 8000, [] { return std::vector<float>(8000, 0.1f); }};
    float tweened = 0;
};

} // namespace

// The warm-up lets the standing pieces settle, then every other piece is added or requested at
// once, so that all of it falls due in the single frame that is compared.
TEST_F(FrameOrder, OneFrameRunsEachKindOfWorkInTheDocumentedOrder) {
    Walker();
    GameObject* old = GameObject::Create("Old");
    Hooks* oldHooks = AddHooks(old, "old");
    Panel();
    eng::AudioMixer& music = eng::AudioSystem::Get().AddMixer("Music", "MusicVolume", 1);
    GameObject::Create("Speaker")->AddComponent<eng::AudioSource>([&](eng::AudioSource& s) {
        s.clip = &clip;
        s.outputAudioMixerGroup = &music;
        // Looping keeps the voice playing past the warm-up; the volume change needs a live voice
        // to reach.
        s.loop = true;
        s.playOnAwake = true;
    });
    Frames(30); // the navmesh is built and the walker on its way

    // What the next frame is to do: a component's first frame, a contact, a routine's wait ending,
    // a tween, a changed volume, a press, a destruction and a scene load.
    GameObject* newcomer = GameObject::Create("New");
    // Added after the warm-up, so its first frame falls in the measured one. The old object had
    // its first frame long before and writes no such line. The newcomer has no fixed step in the
    // list, because fixed steps run ahead of first frames.
    AddHooks(newcomer, "new");
    Ball(old);
    Ball(GameObject::Create("Ball"));
    oldHooks->StartWaiting();
    eng::Tweens::To([&] { return tweened; },
                    [&](float v) {
                        tweened = v;
                        journal.Note("tween advances");
                    },
                    1, 1);
    // The name is the one given to AddMixer, and the speaker plays through that mixer, so halving
    // it from 1 must send a new gain to the speaker's voice.
    music.SetFloat("MusicVolume", 0.5f);
    // The point has to lie on the panel, or the interface line for the press would not be written.
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, {270, 480});
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<DestroyNote>([&](DestroyNote& d) { d.journal = &journal; });
    oldHooks->doomed = doomed;
    oldHooks->loadScene = true;

    // Switched on after the last request, so nothing written during setup can enter the
    // comparison.
    journal.Start();
    Frames(1);
    // The whole list is compared, so an extra or repeated line fails as surely as a wrong order.
    // Within one kind of work the old object comes before the new one.
    EXPECT_EQ(journal.lines, (Lines{
                                 "interface: layout",
                                 "interface: pointer down",
                                 "old: fixed step",
                                 "old: contact begins",
                                 "new: first frame",
                                 "old: update, pointer down",
                                 "new: update, pointer down",
                                 "routine resumes",
                                 "tween advances",
                                 "navigation: agents move",
                                 "sound: volume reaches the voice",
                                 "old: late update",
                                 "new: late update",
                                 "interface: layout",
                                 "render",
                                 "destroyed",
                                 "scene loads",
                             }));
}
