#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"

namespace eng {
class RectTransform;
}
class MergeableObject;
class TaskRequirement;

// The effect of one contract. When its contract is handed in, the executor takes the items the
// contract asks for off the board, from the last slot backwards, lets each fly to the contract
// button, and once the last one has arrived announces the changed board, carries out its effect
// and calls the controller back. A concrete executor only supplies the effect.
class TaskExecutorBase : public eng::Component {
public:
    // Editor field: the contract this executor carries out.
    const TaskRequirement* _requirement = nullptr;

    const TaskRequirement* Requirement() const { return _requirement; }

    static constexpr float kFlightSeconds = 0.5f;

protected:
    // The effect, run once per hand-in after the last item has arrived.
    virtual void OnExecuted() = 0;

    void OnCreate() override;
    void OnDestroyed() override;

private:
    // One hand-in: the flights it started and how many have arrived.
    struct Execution {
        int animationsCompleted = 0;
        int totalAnimations = 0;
        std::function<void()> onComplete;
    };

    void OnTaskCompleted(const TaskRequirement* requirement, eng::RectTransform* target,
                         std::function<void()> onComplete);
    void Execute(eng::RectTransform* flyTarget, std::function<void()> onComplete);
    void Fly(MergeableObject& item, eng::Vec3 to, const std::shared_ptr<Execution>& run);
    void Arrive(const eng::Ref<MergeableObject>& item, Execution& run);
    void Finish(Execution& run);
};
