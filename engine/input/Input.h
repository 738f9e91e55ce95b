#pragma once
#include <vector>

#include "engine/input/InputEvent.h"

namespace eng {

// The one pointer and the keyboard. Everything that produces input (the window's mouse and touch,
// a replayed input file, the autoplay bot, tests) injects events here; they take effect at the
// input step of the next frame, in the order injected, so a press and a release injected
// together still make a tap. Game code reads the state of the current frame. The queue and the
// state belong to the running engine: a new engine starts with nothing held and nothing queued.
class Input {
public:
    static void Inject(const InputEvent& e);
    static void InjectPointer(InputEvent::Type type, Vec2 screenPosition);
    static void InjectKey(InputEvent::Type type, KeyCode key);

    static Vec2 mousePosition();
    // Button 0 is the primary button and the finger; the others are never pressed by touch.
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static int touchCount() { return GetMouseButton(0) ? 1 : 0; }
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // This frame's events in order; the first call in a frame takes them from the queue.
    static const std::vector<InputEvent>& FrameEvents();

private:
    // The engine service that holds the running engine's queue and state, and takes the queue
    // into the frame at the input step whether or not an interface exists to hear it.
    struct Queue;
    static Queue& S();
};

} // namespace eng
