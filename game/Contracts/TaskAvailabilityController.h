#pragma once
#include <optional>
#include <set>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Sequence.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Template;
class Text;
} // namespace eng
class MergeableObject;
class TaskRequirement;

// The contract button beside the board. It offers one contract of its list at a time (title,
// picture, one icon and count per required item), is tappable exactly while the board holds
// what the contract asks for, and on a tap hands the contract in: the executor takes the items
// and runs the effect, a money reward flies to the balance and the next contract is offered.
// The next contract is a weighted random pick favouring what the board already satisfies; a
// gun deploy is offered first as soon as a gun item and a free gun point make it useful.
class TaskAvailabilityController : public eng::Component {
public:
    struct TaskEntry {
        const TaskRequirement* requirement = nullptr;
        bool operator==(const TaskEntry&) const = default;
    };
    // A contract the random pick may choose, with its weight.
    struct Candidate {
        TaskEntry entry;
        float weight = 0;
    };
    // Idle: nothing offered, button hidden. Offered: a contract on the button. HandingIn: from
    // the tap until the effect is done. Hiding: the button moves out; the next offer follows.
    enum class State { Idle, Offered, HandingIn, Hiding };

    // Editor fields: the button's face.
    eng::Ref<eng::RectTransform> _iconParent;
    // One requirement icon: an image for the item's picture and a label for the count.
    const eng::Template* _iconTemplate = nullptr;
    eng::Ref<eng::Text> _taskNameText;
    eng::Ref<eng::Image> _taskIconImage;
    eng::Color _normalColor{1, 1, 1, 1};
    eng::Color _sufficientColor{0, 1, 0, 1};
    // The reward icon, the money display it flies to and the canvas it flies on.
    const eng::Template* diamondTemplate = nullptr;
    eng::Ref<eng::RectTransform> targetUI;
    eng::Ref<eng::RectTransform> canvasTransform;
    // Editor fields: the button's animations, on real time.
    float _animationDuration = 0.25f;
    eng::Vec3 _shownScale{1, 1, 1};
    eng::Vec3 _hiddenScale{0.8f, 0.8f, 0.8f};
    float _scaleDuration = 0.2f;
    float _hideOffset = -60;
    // Editor fields: money per contract handed in, and the contracts this button may offer.
    int moneyPlus = 0;
    std::vector<TaskEntry> _allTasks;

    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRewardFlightSeconds = 0.5f;

    const std::vector<TaskEntry>& AllTasks() const { return _allTasks; }
    // Whether the list holds the contract; never for a missing one.
    bool HasTask(const TaskRequirement* task) const;
    // Adds the contract unless the list holds it.
    void AddTask(const TaskRequirement* task);
    // Offers the next contract: a queued deploy first, else a random pick.
    void RefreshTasks();
    // Offers the listed contract whatever its chance, dependency or readiness; false when the
    // list lacks it or a hand-in is under way.
    bool TryForceSetTask(const TaskRequirement* task);
    // Re-checks the offer against the board: label colours, tappable, the show animation.
    void CheckTasksAvailability();

    State state() const { return _state; }
    // The contract on the button, or null.
    const TaskRequirement* CurrentTask() const;
    // Whether a tap hands the offered contract in.
    bool IsTappable() const;
    const TaskRequirement* QueuedPriorityTask() const { return _queuedPriorityTask; }
    // The random pick's choice and weights, from the board as it is now.
    std::vector<Candidate> RandomCandidates() const;
    eng::Button* TaskButton() const;
    // Handed in anywhere during this run (every level, every controller).
    static bool IsCompleted(const TaskRequirement* task);
    // A contract that puts a gun on the player's base: its title begins with "Deploy".
    static bool IsDeployTask(const TaskRequirement& task);

    // The button as a player sees it: offer, readiness, required items and where to tap.
    nlohmann::json Describe() const;

protected:
    void OnCreate() override;
    void OnActivate() override;

private:
    static std::set<const TaskRequirement*>& _completedTasks();
    static bool BaseHasFreeGunPoint();

    void PickRandomTask();
    void ShowTask(const TaskEntry& entry);
    void GoIdle();
    void OnTaskButtonClicked();
    void HandIn(const TaskRequirement& task);
    void OnHandInDone(const TaskEntry& finished);
    // A contract handed in when the level ends is paid then: the battle stops before its effect
    // would have called back.
    void OnLevelEnded();
    void SetAside(const TaskRequirement& task);
    void TryAutoSetInstallWeaponTask();
    void OnExternalTaskCompleted(const TaskRequirement* completedTask);
    void OnMergeableObjectChangedHandler(MergeableObject* changedObj);
    void UpdateTaskUI();
    void ClearIcons();
    nlohmann::json ShownIcons() const;
    void ColourLabel(size_t index, bool satisfied);
    void SetTappable(bool tappable);
    void AnimateButtonState(bool active);
    void HideAndRefreshTask();
    void FinishHiding();
    void AddMoneyWithAnimation();
    void PayReward();
    eng::Routine DelayedReAddTask(TaskEntry task);
    void RemoveEntry(const TaskEntry& entry);
    eng::RectTransform* ButtonRect() const;
    eng::Vec2 HiddenPosition() const { return _defaultButtonPos + eng::Vec2{0, _hideOffset}; }

    std::optional<TaskEntry> _currentTask;
    State _state = State::Idle;
    eng::Ref<eng::Button> _taskButton;
    eng::Sequence _buttonTween;
    eng::Vec2 _defaultButtonPos;
    bool lostRequiredItem = false;
    bool _handInPaid = false;
    const TaskRequirement* _queuedPriorityTask = nullptr;
    std::vector<eng::Ref<eng::Text>> _requirementTexts;
    std::vector<int> _requirementCounts;
};
