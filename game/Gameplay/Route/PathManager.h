#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace eng {
class Camera;
class LineRenderer;
} // namespace eng

class DrawCanvasController;

// The route the cars drive, drawn with one finger on the battlefield at the start of a level.
// The pointer's track on the ground becomes a list of points shown as a line; moving spends a
// length budget. When the finger lifts or the budget is spent the route is judged: it must start
// near the player's base, stay on the ground and end near its own start. Using an accepted route
// hands it to the cars and opens the merge part of the battle.
class PathManager : public eng::Component, public eng::SceneKeeper<PathManager> {
public:
    using Points = std::shared_ptr<std::vector<eng::Vec3>>;
    enum class Result { None, Correct, Wrong, TooFar };

    // The first point must lie within `_distanceFromBaseForStartPoint` of this object.
    eng::Ref<eng::GameObject> _playerBasePosition;
    float _distanceFromBaseForStartPoint = 6;
    // Length budget of one drawing.
    float _distacneToDraw = 120;
    // A new point is recorded only farther than this from the last one.
    float _minDistanceBettwenPoint = 0.75f;
    // The route is closed when its last point lies at most this far from its first.
    float _maxDistanceToBase = 5;
    // Replaced on the first frame by the main camera.
    eng::Ref<eng::Camera> _cam;
    eng::Ref<eng::LineRenderer> _line;
    eng::Ref<DrawCanvasController> _drawCanvasController;
    // Layers of the player's own objects: touching them neither draws nor fails.
    uint32_t _playerMask = 0;
    bool _notNeedDrawScreen = false;
    // Shown until the route is in use: where the route has to start.
    eng::Ref<eng::GameObject> _startMark;

    bool IsStartDrawPath() const { return _isStartDrawPath; }
    bool IsEndDrawPath() const { return _isEndDrawPath; }
    bool IsPathUsed() const { return _pathUsed; }
    Result LastResult() const { return _result; }
    // The recorded route in drawing order; the car keeper holds this very list once it is used.
    const std::vector<eng::Vec3>& PointsList() const { return *_points; }
    float RemainingDistance() const { return _currentDistanceToDraw; }

    // Starts again with the whole budget and the drawing screen.
    void Redraw();
    // Starts again without showing the drawing screen or refilling the budget fill.
    void ResetPath();
    // Hands the route to the cars and opens the merge part of the battle; once per battle.
    void UsePath();

    // "battle": the phase of the level and the state of the route.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void Draw();
    // Records a ground point when it is the first or a step longer than the minimum.
    void RecordPoint(eng::Vec3 hit);
    void AppendPoint(eng::Vec3 hit);
    void EndDrawing();
    void Refuse(Result result);
    void Clear();
    eng::Camera* Cam();
    DrawCanvasController* Screens() const;
    float StartRadiusOnScreen(const eng::Camera& cam) const;
    const char* Phase() const;

    Points _points = std::make_shared<std::vector<eng::Vec3>>();
    bool _isStartDrawPath = false;
    bool _isEndDrawPath = false;
    float _currentDistanceToDraw = 0;
    bool _isCanDraw = false;
    bool _pathUsed = false;
    bool _noCameraLogged = false;
    Result _result = Result::None;
};
