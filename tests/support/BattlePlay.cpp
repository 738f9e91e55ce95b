/*
 * Drives the game's own scenes by queuing pointer events and stepping the engine so that they are
 * handled. World points and interface elements are first turned into screen positions, which the
 * taps, ground strokes and slot drags share. The larger helpers chain these from the menu into a
 * battle, so their order of calls and frame counts matter. Placing an item is the exception: it
 * works on the board directly.
 */
#include "tests/support/BattlePlay.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/support/FinishedTutorial.h"

namespace battleplay {

void Tap(eng::Engine& engine, const eng::GameObject& control) {
    // The layout is brought up to date first, or the rectangle read next could be from before the
    // last change.
    eng::Canvas::ForceUpdateCanvases();
    const eng::Vec2 at = control.GetComponent<eng::RectTransform>()->ScreenRect().center();
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, at);
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, at);
    engine.StepFrames(3);
}

bool TapNamed(eng::Engine& engine, std::string_view name) {
    eng::GameObject* control = engine.Find(name);
    if (!control) return false;
    Tap(engine, *control);
    return true;
}

eng::Vec2 ScreenOf(eng::Vec3 world) {
    eng::Camera* cam = eng::Camera::main();
    // With no main camera the answer is the screen's origin, not an error.
    if (!cam) return {};
    const eng::Vec3 p = cam->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void DrawOnGround(eng::Engine& engine, const std::vector<eng::Vec3>& world) {
    // An empty path sends nothing, so no press is left without a release. A single point becomes a
    // press and a release on the spot.
    if (world.empty()) return;
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, ScreenOf(world.front()));
    engine.StepFrames(1);
    for (size_t i = 1; i < world.size(); ++i) {
        // Each point is projected just before it is sent, so the stroke stays on its ground points
        // even if the camera moves between frames.
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerMove, ScreenOf(world[i]));
        engine.StepFrames(1);
    }
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, ScreenOf(world.back()));
    engine.StepFrames(1);
}

std::vector<eng::Vec3> FieldLoop() {
    // An oval in front of the base, reaching up to a few units short of the nearest enemy
    // base of any level (a gate at z 17), so that a minigun on the route reaches it; points about a unit apart.
    std::vector<eng::Vec3> loop;
    constexpr int kSteps = 60;
    // The end is included so that the loop closes: step 0 and step 60 both give the origin, step
    // 15 gives x 11, z 7.5, and step 30 the far end at z 15.
    for (int i = 0; i <= kSteps; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / kSteps;
        loop.push_back({11 * std::sin(a), 0, 7.5f - 7.5f * std::cos(a)});
    }
    return loop;
}

void DragSlot(eng::Engine& engine, int from, int to) {
    GridManager* grid = GridManager::Instance();
    if (!grid) return;
    auto centre = [&](int slot) { return grid->Slots().at(slot)->rectTransform()->ScreenRect().center(); };
    // Both centres are taken before the press, so nothing the drag moves can shift its target.
    const eng::Vec2 a = centre(from), b = centre(to);
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, a);
    engine.StepFrames(1);
    // Four equal steps, the last one exactly on the target: from x 100 to x 300 the pointer visits
    // 150, 200, 250 and 300 before it lets go.
    for (int i = 1; i <= 4; ++i) {
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerMove, a + (b - a) * (i / 4.0f));
        engine.StepFrames(1);
    }
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, b);
    engine.StepFrames(1);
}

bool PutItem(const eng::Template& item) {
    // Null both when there is no board and when the board is full; either way nothing is created.
    Slot* slot = GridManager::Instance() ? GridManager::Instance()->FirstFreeSlot() : nullptr;
    if (!slot) return false;
    eng::GameObject* copy = item.Instantiate(slot->gameObject());
    copy->GetComponent<MergeableObject>()->SetSlot(slot);
    copy->transform().SetLocalPosition({});
    MergeableObject::TriggerSetted();
    return true;
}

void StartLevelWithLoop(eng::Engine& engine) {
    TapNamed(engine, "StartButton");
    engine.StepFrames(3);
    DrawOnGround(engine, FieldLoop());
    TapNamed(engine, "UseRouteButton");
}

void PlayFirstLevelToItsContracts(eng::Engine& engine) {
    // A returning player's run: the menu's gate lets it into the level.
    finished_tutorial::Mark();
    engine.scenes().LoadNow("Menu");
    engine.StepFrames(2);
    StartLevelWithLoop(engine);
    engine.StepFrames(60);
    // The gun in slot 1 is dropped on the car in slot 0.
    DragSlot(engine, 1, 0);
    engine.StepFrames(2);
}

} // namespace battleplay
