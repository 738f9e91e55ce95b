#pragma once
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"
#include "game/Merge/MergeItemData.h"

namespace eng {
class Template;
}
class MergeableObject;

// The merge step of the first-run tutorial, after the chest tap: a moment later it looks for two
// board items of one kind (levels may differ) and flies two arrows between them until the first
// merge on the board, which ends the step for good. With no pair on the board the chest step
// freezes the game again and asks for another tap.
class TutorialMergeObject : public eng::Component {
public:
    static constexpr float kCheckDelaySeconds = 0.8f;
    // The arrows fly this far above the items, in screen units.
    static constexpr float kArrowLift = 100;

    // Editor fields.
    const eng::Template* arrowTemplate = nullptr;
    float travelDuration = 0.6f;
    float returnDelay = 0.3f;
    eng::Ref<eng::GameObject> parent;

    std::map<MergeItemData::ItemType, std::vector<eng::Ref<MergeableObject>>> itemTypeGroups;
    eng::Ref<eng::GameObject> arrow1, arrow2;
    bool isMergeCheckRunning = false;
    eng::Ref<MergeableObject> currentObj1, currentObj2;

    // When the first merge has ended the step.
    eng::Event<> OnStepOver;

    // Starts the check unless one runs or the step is over.
    void StartMergeCheck();
    bool IsHinting() const { return static_cast<bool>(arrow1) || static_cast<bool>(arrow2); }
    bool IsOver() const { return _over; }

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnDestroyed() override;

private:
    eng::Routine CheckForMerge();
    // The first two items of the first kind, in order of the kind's first appearance on the
    // board, that holds more than one item.
    bool FindPair(MergeableObject*& first, MergeableObject*& second);
    void ShowHint(MergeableObject& first, MergeableObject& second);
    eng::GameObject* MakeArrow();
    eng::Routine ArrowLoop(eng::Ref<eng::GameObject> arrow, eng::Ref<MergeableObject> from,
                           eng::Ref<MergeableObject> to);
    void StopHints();
    void ClearHint();

    eng::RoutineHandle _check, _loop1, _loop2;
    bool _listening = false;
    bool _over = false;
};
