#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {
class Engine;
class GameObject;
class Template;
} // namespace eng

// Plays the real battle scene through the input queue, as a finger would: taps on controls,
// a route drawn on the ground through the main camera.
namespace battleplay {

// A down and an up on the middle of an interface element, then a few frames.
void Tap(eng::Engine& engine, const eng::GameObject& control);
// The same on the active object of that name; false when there is none.
bool TapNamed(eng::Engine& engine, std::string_view name);
// Where a ground point is on the screen now.
eng::Vec2 ScreenOf(eng::Vec3 world);
// Presses at the first point, moves through the others one frame each, lets go at the last.
void DrawOnGround(eng::Engine& engine, const std::vector<eng::Vec3>& world);
// A closed loop over the battlefield that starts and ends next to the player's base.
std::vector<eng::Vec3> FieldLoop();
// Drags the item of board slot `from` onto slot `to`, a frame per step, as a finger would.
void DragSlot(eng::Engine& engine, int from, int to);
// A copy of the item template in the first free board slot, as the spawners place items, and the
// board change announced; false when the board is full.
bool PutItem(const eng::Template& item);
// From the menu: START, the loop drawn, then GO. Leaves the battle in its merge phase.
void StartLevelWithLoop(eng::Engine& engine);
// The tutorial marked done, the menu loaded, the level started with the loop, and the starting gun merged into the
// starting car, which deals the level's contracts.
void PlayFirstLevelToItsContracts(eng::Engine& engine);

} // namespace battleplay
