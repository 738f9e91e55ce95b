#pragma once

namespace eng {
class GameObject;
}

// A short swell of a scene object's scale, to 1.2 and back, that restarts cleanly when pulsed
// again mid-way. A missing target is skipped.
void Pulse(eng::GameObject* target);
