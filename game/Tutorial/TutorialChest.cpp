#include "game/Tutorial/TutorialChest.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/Tutorial/ChestClickHandler.h"
#include "game/Tutorial/TutorialMergeObject.h"

namespace {
// A slot's board index for the state dump; null when it is on no board.
nlohmann::json SlotIndex(const Slot* slot) {
    const GridManager* grid = GridManager::Instance();
    const int index = grid ? grid->IndexOf(slot) : -1;
    return index < 0 ? nlohmann::json(nullptr) : nlohmann::json(index);
}

// The hint pulses around its centre: kept inside its parent's rectangle at its largest, it never
// reaches past the screen's edge, even under a chest in an outer column. Beside or under the chest
// it stays: only the side that would leave the screen is pulled in.
void KeepInsideParent(eng::RectTransform& rect, float largestScale) {
    eng::Transform* parent = rect.transform().parent();
    auto* room = parent ? parent->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!room) return;
    const eng::Rect area = room->rect();
    const eng::Rect own = rect.rect();
    eng::Vec3 at = rect.transform().localPosition();
    at.x = eng::Mathf::Clamp(at.x, area.x - own.x * largestScale, area.max().x - own.max().x * largestScale);
    at.y = eng::Mathf::Clamp(at.y, area.y - own.y * largestScale, area.max().y - own.max().y * largestScale);
    rect.transform().SetLocalPosition(at);
}
} // namespace

void TutorialChest::OnFirstFrame() {
    HidePopup();
    StartChestCheck();
}

void TutorialChest::StartChestCheck() {
    if (_chestCheck) return;
    _chestCheck = StartRoutine(CheckForChest());
}

eng::Routine TutorialChest::CheckForChest() {
    for (;;) {
        if (!isPaused)
            if (Slot* slot = FindChestSlot()) HintChest(*slot);
        co_await eng::WaitRealSeconds{kScanSeconds};
    }
}

Slot* TutorialChest::FindChestSlot() const {
    GridManager* grid = GridManager::Instance();
    if (!grid) return nullptr;
    for (const eng::Ref<Slot>& ref : grid->Slots()) {
        Slot* slot = ref.Get();
        MergeableObject* item = slot ? slot->CurrentObject() : nullptr;
        if (!item || item->gameObject()->IsDestroyPending() || !item->ItemData()) continue;
        if (item->ItemData()->type == MergeItemData::ItemType::Chest) return slot;
    }
    return nullptr;
}

void TutorialChest::HintChest(Slot& slot) {
    MergeableObject* chest = slot.CurrentObject();
    chestSlot = &slot;
    ChestClickHandler* handler = chest->GetComponent<ChestClickHandler>();
    if (!handler) handler = chest->gameObject()->AddComponent<ChestClickHandler>();
    // Attached once, however often the same chest is hinted.
    handler->OnChestClicked.Remove(this, &TutorialChest::OnChestClicked);
    handler->OnChestClicked.Add(this, &TutorialChest::OnChestClicked);
    _hintedChest = handler;
    PlacePopup(chest->transform());
    PauseGameAndShowPopup();
}

// The hint is put at its offset in the chest's own space, then handed back to its parent where
// it stands, so it stays beside the chest while the chest itself moves on.
void TutorialChest::PlacePopup(eng::Transform& chest) {
    eng::GameObject* popup = popupText.Get();
    auto* rect = popup ? popup->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) return;
    // A chest put on the board in this frame stands where the layout will place it only after
    // the layout has run.
    eng::UiLayout::Update();
    eng::Transform* former = popup->transform().parent();
    popup->transform().SetParent(&chest, false);
    rect->SetAnchoredPosition({0, kPopupOffsetY});
    popup->transform().SetParent(former, true);
    KeepInsideParent(*rect, kPulseScale);
}

void TutorialChest::PauseGameAndShowPopup() {
    if (!HintedChestPresent()) {
        // Freezing now would wait for a tap on a chest that is no longer there.
        eng::Log::Info("TutorialChest: the hinted chest is gone; looking for a chest again");
        Resume();
        StartChestCheck();
        return;
    }
    isPaused = true;
    eng::Time::SetTimeScale(0);
    eng::GameObject* popup = popupText.Get();
    if (!popup) return;
    popup->SetActive(true);
    eng::Tweens::Kill(popup->transform());
    popup->transform().SetLocalScale({1, 1, 1});
    eng::Tweens::Scale(popup->transform(), kPulseScale, kPulseSeconds)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetRealTime();
}

bool TutorialChest::HintedChestPresent() const {
    const ChestClickHandler* chest = _hintedChest.Get();
    return chest && !chest->gameObject()->IsDestroyPending();
}

void TutorialChest::OnUpdate() {
    if (!isPaused) return;
    // A chest that leaves while the game is frozen (a merge onto it, a scene change) frees it.
    if (!HintedChestPresent()) {
        PauseGameAndShowPopup();
        return;
    }
    FollowHintedChest();
}

// The player may drag the chest to another slot before tapping it: the hint goes along rather
// than pointing at the slot it left.
void TutorialChest::FollowHintedChest() {
    auto* chest = _hintedChest->GetComponent<MergeableObject>();
    Slot* now = chest ? chest->CurrentSlot() : nullptr;
    if (!now || now == chestSlot.Get()) return;
    chestSlot = now;
    PlacePopup(chest->transform());
}

void TutorialChest::OnChestClicked() {
    Resume();
    if (auto* merge = GetComponent<TutorialMergeObject>()) merge->StartMergeCheck();
}

void TutorialChest::Resume() {
    if (_chestCheck) StopRoutine(_chestCheck);
    _chestCheck = {};
    Unfreeze();
    HidePopup();
    chestSlot = nullptr;
}

void TutorialChest::HidePopup() {
    eng::GameObject* popup = popupText.Get();
    if (!popup) return;
    eng::Tweens::Kill(popup->transform());
    popup->SetActive(false);
    popup->transform().SetLocalScale({1, 1, 1});
}

void TutorialChest::Unfreeze() {
    eng::Time::SetTimeScale(1);
    isPaused = false;
}

void TutorialChest::OnDeactivate() {
    // Routines end with the deactivation: the scan has to be started anew.
    _chestCheck = {};
    if (isPaused) Unfreeze();
}

void TutorialChest::OnDestroyed() {
    if (isPaused) Unfreeze();
}

// "tutorial": "chest": whether the step holds the game frozen, whether it is scanning, and the
// board index of the hinted chest's slot (null when none).
void TutorialChest::DumpSections(nlohmann::json& root) const {
    nlohmann::json& step = root["tutorial"]["chest"];
    step["isPaused"] = isPaused;
    step["checking"] = IsChecking();
    step["timeScale"] = eng::Time::timeScale();
    step["chestSlot"] = SlotIndex(chestSlot.Get());
}
