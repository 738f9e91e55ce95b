#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class ChestClickHandler;
class Slot;

// The chest step of the first-run tutorial. It scans the board on real time for its first chest
// in board order, freezes the game and pulses a hint beside the chest; the tap on the chest
// unfreezes the game and starts the merge hint of the same object. The game is frozen only
// while the hinted chest is there: without it the step scans again.
class TutorialChest : public eng::Component {
public:
    static constexpr float kScanSeconds = 0.5f;
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kPulseScale = 1.2f;
    // Where the hint stands, in canvas units from the chest's centre.
    static constexpr float kPopupOffsetY = -80;

    // Editor fields; the hint may be absent.
    eng::Ref<eng::GameObject> popupText;
    bool isPaused = false;
    eng::Ref<Slot> chestSlot;

    // Freezes the game and shows the hint at the hinted chest; with that chest gone, scans the
    // board again instead. The merge hint calls it when the board holds no pair.
    void PauseGameAndShowPopup();
    bool IsChecking() const { return static_cast<bool>(_chestCheck); }

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDeactivate() override;
    void OnDestroyed() override;

private:
    eng::Routine CheckForChest();
    void StartChestCheck();
    // The first slot in board order holding a chest; none when there is none.
    Slot* FindChestSlot() const;
    void HintChest(Slot& slot);
    void PlacePopup(eng::Transform& chest);
    void FollowHintedChest();
    void OnChestClicked();
    void Resume();
    void HidePopup();
    bool HintedChestPresent() const;
    // A frozen game goes on again whenever this step stops holding it.
    void Unfreeze();

    eng::RoutineHandle _chestCheck;
    eng::Ref<ChestClickHandler> _hintedChest;
};
