#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;

// Runs an AnimatorController on an object: boolean parameters and triggers pick the state, the
// state's clip moves the animated transform (the object's first child unless told otherwise, so
// the object itself stays free to walk) and the clip's events are raised as it passes them.
class Animator final : public Component {
public:
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }
    // The transform the clips move; by default the first child at the first frame.
    void SetTarget(GameObject* target);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    const std::string& currentState() const { return state_; }
    bool IsInState(const std::string& name) const { return state_ == name; }
    // Seconds spent in the current state.
    float stateTime() const { return time_; }
    // Clip events, by name, as the clip passes them.
    Event<const std::string&> OnAnimationEvent;

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    bool Holds(const AnimatorController::Transition& t, const AnimatorController::State& current) const;
    void Enter(const std::string& state);
    void RaiseEvents(const AnimationClip& clip, float from, float to);
    void ApplyPose(const AnimatorController::State& state);
    bool* Find(const std::string& name, AnimatorController::ParamKind kind, const char* what);

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<std::string, bool> values_;
    std::string state_;
    float time_ = 0;
    Ref<GameObject> target_;
    bool targetChosen_ = false;
    Vec3 restPosition_;
    Quat restRotation_;
    Vec3 restScale_{1, 1, 1};
};

} // namespace eng
