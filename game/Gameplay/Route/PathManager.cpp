/*
 * Turns a held pointer into a route: each frame casts a ray from the pointer, adds the ground hit
 * to a point list and its line, and takes the step from a length budget. A drawing ends once,
 * either refused midway by Refuse or judged by EndDrawing, and OnUpdate then ignores the pointer
 * until Clear reopens it. UsePath passes the shared point list to the cars, then starts the camera
 * change. The flags for started, ended and can-draw carry the state between frames, and the dump
 * reads the same flags.
 */
#include "game/Gameplay/Route/PathManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/LineRenderer.h"
#include "engine/camera/Camera.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Flow/CameraManager.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Gameplay/Route/DrawCanvasController.h"

namespace {
// The line floats a little above the ground so that it is never hidden in it.
constexpr float kLineLift = 0.1f;

eng::Vec3 Lifted(eng::Vec3 p) {
    return {p.x, p.y + kLineLift, p.z};
}
} // namespace

void PathManager::OnCreate() {
    RegisterKeeper(this);
}

// Drawing stays shut until this has run: _isCanDraw starts false and the budget starts at 0, so
// OnUpdate returns early before the first frame.
void PathManager::OnFirstFrame() {
    _cam = eng::Camera::main();
    if (!_notNeedDrawScreen)
        if (DrawCanvasController* screens = Screens()) screens->AcivateDrawScrren();
    _isCanDraw = true;
    _currentDistanceToDraw = _distacneToDraw;
}

void PathManager::OnUpdate() {
    if (_isEndDrawPath || !_isCanDraw) return;
    if (eng::Input::GetMouseButton(0)) {
        _isStartDrawPath = true;
        Draw();
        // Refuse has already judged this drawing and shown its result, so EndDrawing must not
        // judge it again.
        if (_isEndDrawPath) return;
    }
    // Checked after Draw in the same frame. When Draw spends the budget it clears _isCanDraw, and
    // the guard at the top would return from the next frame on, so the route has to be judged now,
    // without waiting for the finger to lift.
    if (_isStartDrawPath && (eng::Input::GetMouseButtonUp(0) || !_isCanDraw)) EndDrawing();
}

// One frame of a held pointer: what lies under it decides.
void PathManager::Draw() {
    eng::Camera* cam = Cam();
    if (!cam) return;
    auto hit = eng::PhysicsWorld::Get().Raycast(cam->ScreenPointToRay(eng::Input::mousePosition()));
    if (!hit) return;
    // The layer's range is tested before the mask is, because shifting by a negative count is
    // undefined.
    if (hit->layer != eng::Layers::NameToLayer("Ground")) {
        // Over the player's own objects nothing is drawn and nothing fails.
        if (hit->layer >= 0 && hit->layer < eng::Layers::kCount && (_playerMask & (1u << hit->layer))) return;
        Refuse(Result::Wrong);
        return;
    }
    RecordPoint(hit->point);
}

// The first point is tested against the base, later ones against the last recorded point. Skipped
// hits cost nothing and are not lost: two slow moves of 0.5 in one direction add up to 1.0, which
// passes the 0.75 minimum and is charged as one step.
void PathManager::RecordPoint(eng::Vec3 hit) {
    if (_points->empty()) {
        const eng::Vec3 base = _playerBasePosition ? _playerBasePosition->transform().position() : eng::Vec3{};
        if (!_playerBasePosition) eng::Log::Error("PathManager: no player base to start the route at");
        if (eng::Vec3::Distance(base, hit) > _distanceFromBaseForStartPoint) {
            Refuse(Result::TooFar);
            return;
        }
        // The first point costs nothing.
        AppendPoint(hit);
        return;
    }
    const float d = eng::Vec3::Distance(_points->back(), hit);
    if (d <= _minDistanceBettwenPoint) return;
    AppendPoint(hit);
    eng::Log::Info(std::to_string(_points->size()));
    // With the default budget of 120 a step of 2 leaves 118 and a fill of about 0.98. The last
    // step is recorded whole even when it costs more than is left: with 0.5 left, a step of 2 ends
    // at -1.5, hence the test for 0 or less.
    _currentDistanceToDraw -= d;
    if (DrawCanvasController* screens = Screens()) screens->UpdatePathCount(_currentDistanceToDraw / _distacneToDraw);
    if (_currentDistanceToDraw <= 0) _isCanDraw = false;
}

// The list keeps the true ground height and only the drawn line is lifted, so distances and the
// cars' route are free of the lift. Without a line the points are still recorded.
void PathManager::AppendPoint(eng::Vec3 hit) {
    _points->push_back(hit);
    if (eng::LineRenderer* line = _line.Get()) {
        const int index = static_cast<int>(_points->size()) - 1;
        line->SetPositionCount(index + 1);
        line->SetPosition(index, Lifted(hit));
    }
}

void PathManager::EndDrawing() {
    _isStartDrawPath = false;
    // The finger went down and up over the base or over nothing: no drawing at all, still Ready.
    if (_points->empty()) return;
    _isEndDrawPath = true;
    const bool closed = eng::Vec3::Distance(_points->front(), _points->back()) <= _maxDistanceToBase;
    // The loop closes the drawn line only; the list gets no extra copy of its first point.
    if (closed && _line) _line->SetLoop(true);
    _result = closed ? Result::Correct : Result::Wrong;
    if (DrawCanvasController* screens = Screens()) screens->ActivateDrawResult(closed);
}

// Ends the drawing at once, even with the finger still down. Points recorded so far stay in the
// list and on the line until Clear.
void PathManager::Refuse(Result result) {
    _isStartDrawPath = false;
    _isEndDrawPath = true;
    _result = result;
    DrawCanvasController* screens = Screens();
    if (!screens) return;
    if (result == Result::TooFar)
        screens->ActivateDrawResultTooFar();
    else
        screens->ActivateDrawResult(false);
}

void PathManager::Redraw() {
    Clear();
    DrawCanvasController* screens = Screens();
    if (!screens) return;
    screens->AcivateDrawScrren();
    // Clear refills the budget itself but not the fill on screen, so the full value is sent here.
    screens->UpdatePathCount(1);
}

void PathManager::ResetPath() {
    Clear();
}

// _pathUsed is left as it is: clearing the route does not allow UsePath a second time.
void PathManager::Clear() {
    _isCanDraw = true;
    _currentDistanceToDraw = _distacneToDraw;
    if (eng::LineRenderer* line = _line.Get()) {
        line->SetPositionCount(0);
        line->SetLoop(false);
    }
    // The very list the cars may hold: they lose the route as well.
    _points->clear();
    _isEndDrawPath = false;
    _result = Result::None;
}

// The route's result is not tested here, so the caller decides when a route may be used. The flag
// is set before the handover, so a missing keeper is logged and a later call does not try again.
void PathManager::UsePath() {
    // A second tap of the use control would open the merge phase again with a second free car
    // and gun.
    if (_pathUsed) {
        eng::Log::Info("PathManager: the route is already in use");
        return;
    }
    _pathUsed = true;
    if (_startMark) _startMark->SetActive(false);
    if (CarManager* cars = CarManager::Instance())
        cars->SetPathForCar(_points);
    else
        eng::Log::Error("PathManager: no car keeper to hand the route to");
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->SetGamplayCameraFinishBlend();
    else
        eng::Log::Error("PathManager: no camera keeper to start the battle");
}

DrawCanvasController* PathManager::Screens() const {
    DrawCanvasController* screens = _drawCanvasController.Get();
    if (!screens) eng::Log::Error("PathManager: no drawing screens to show");
    return screens;
}

// Draw asks for the camera on every frame of a held pointer, so its absence is logged once only.
eng::Camera* PathManager::Cam() {
    // The level's camera may arrive after this keeper's first frame.
    if (!_cam) _cam = eng::Camera::main();
    if (!_cam && !_noCameraLogged) {
        eng::Log::Error("PathManager: no main camera to cast the route through");
        _noCameraLogged = true;
    }
    return _cam.Get();
}

// The smallest on-screen distance from the base to the edge of the start circle, so that a
// point that near the base on the screen is surely inside it.
float PathManager::StartRadiusOnScreen(const eng::Camera& cam) const {
    const eng::Vec3 base = _playerBasePosition ? _playerBasePosition->transform().position() : eng::Vec3{};
    const eng::Vec3 centre = cam.WorldToScreenPoint(base);
    // -1 means nothing measured yet. Edges at 90, 90, 60 and 75 pixels from the centre give 60.
    float radius = -1;
    const eng::Vec3 directions[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
    for (eng::Vec3 d : directions) {
        const eng::Vec3 edge = cam.WorldToScreenPoint(base + d * _distanceFromBaseForStartPoint);
        const float r = eng::Vec2::Distance({edge.x, edge.y}, {centre.x, centre.y});
        radius = radius < 0 ? r : std::min(radius, r);
    }
    return radius;
}

const char* PathManager::Phase() const {
    if (const GameLoopManager* loop = GameLoopManager::Instance()) {
        if (loop->result() == GameLoopManager::Result::Won) return "won";
        if (loop->result() == GameLoopManager::Result::Lost) return "lost";
    }
    return _pathUsed ? "merge" : "draw";
}

void PathManager::DumpSections(nlohmann::json& root) const {
    nlohmann::json& battle = root["battle"];
    battle["phase"] = Phase();
    nlohmann::json path;
    path["state"] = _isEndDrawPath ? "ended" : _isStartDrawPath ? "drawing" : "ready";
    // Indexed by Result, so the order must follow the enum; None gives null in the dump.
    const char* results[] = {nullptr, "correct", "wrong", "tooFar"};
    if (const char* r = results[static_cast<int>(_result)])
        path["result"] = r;
    else
        path["result"] = nullptr;
    path["points"] = _points->size();
    path["closed"] = _line && _line->loop();
    const eng::Vec3 base = _playerBasePosition ? _playerBasePosition->transform().position() : eng::Vec3{};
    path["start"] = ScreenJson(base);
    path["startRadius"] = nullptr;
    // Asks for the main camera directly because Cam() stores what it finds and cannot be called
    // from a const method. When the base has no screen position the radius stays null.
    if (const eng::Camera* cam = eng::Camera::main(); cam && !path["start"].is_null())
        path["startRadius"] = StartRadiusOnScreen(*cam);
    battle["path"] = std::move(path);
}
