#pragma once

namespace eng {
class GameObject;
}

// A tap on the middle of an interface control, through the input queue as a finger would: the
// press and the release are seen by the next frame's input step.
void TapOn(eng::GameObject& control);
