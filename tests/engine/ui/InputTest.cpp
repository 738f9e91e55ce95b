#include "tests/support/EngineFixture.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

using eng::Input;
using T = eng::InputEvent::Type;

namespace {
// What game code sees of the pointer and the A key in each frame's update.
struct Seen {
    bool down, held, up, keyDown, key;
    eng::Vec2 position;
};
struct Watcher : eng::Component {
    std::vector<Seen> frames;
    void OnUpdate() override {
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
                          Input::GetKeyDown(eng::KeyCode::A), Input::GetKey(eng::KeyCode::A), Input::mousePosition()});
    }
};
} // namespace

using InputTest = EngineFixture;

TEST_F(InputTest, InjectedEventsArriveInTheNextFrameInOrder) {
    auto* w = eng::GameObject::Create("Watcher")->AddComponent<Watcher>();
    Frames(1);
    Input::InjectPointer(T::PointerDown, {10, 20});
    Input::InjectKey(T::KeyDown, eng::KeyCode::A);
    Frames(1);
    Input::InjectPointer(T::PointerMove, {30, 40});
    Frames(1);
    // A press and release in one frame is both a press and a release, and nothing stays held.
    Input::InjectPointer(T::PointerUp, {30, 40});
    Input::InjectPointer(T::PointerDown, {50, 60});
    Input::InjectPointer(T::PointerUp, {50, 60});
    Input::InjectKey(T::KeyUp, eng::KeyCode::A);
    Frames(1);

    ASSERT_EQ(w->frames.size(), 4u);
    EXPECT_FALSE(w->frames[0].down); // the first frame runs before anything was injected
    EXPECT_TRUE(w->frames[1].down && w->frames[1].held && w->frames[1].keyDown && w->frames[1].key);
    EXPECT_EQ(w->frames[1].position, (eng::Vec2{10, 20}));
    EXPECT_TRUE(!w->frames[2].down && w->frames[2].held && !w->frames[2].keyDown && w->frames[2].key);
    EXPECT_EQ(w->frames[2].position, (eng::Vec2{30, 40}));
    EXPECT_TRUE(w->frames[3].down && w->frames[3].up && !w->frames[3].held && !w->frames[3].key);
    EXPECT_EQ(w->frames[3].position, (eng::Vec2{50, 60}));
}

TEST_F(InputTest, ANewRunDoesNotInheritAHeldPointer) {
    Input::InjectPointer(T::PointerDown, {10, 20});
    Frames(5);
    Restart();
    auto* w = eng::GameObject::Create("Watcher")->AddComponent<Watcher>();
    Frames(6);
    for (const Seen& s : w->frames) EXPECT_FALSE(s.held || s.down);
}
