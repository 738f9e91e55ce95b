/*
 * Runs the guide in two phases divided by the first recorded purchase. OnCreate hides both
 * pointers and keeps their resting places; OnFirstFrame decides whether to run, tops up the
 * balance, opens the shop tab and locks the menu. OnUpdate then polls the save record for a
 * purchase and hands over to EndSequence, which unlocks the menu and brings in the second pointer.
 * Both wiggles loop without end, so they have to be killed explicitly.
 */
#include "game/Tutorial/TutorialContracts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/PlayerMoney.h"
#include "game/Shop/TaskShopController.h"
#include "game/UI/BottomUIButton.h"

namespace {
void Show(eng::RectTransform* pointer, bool shown) {
    if (pointer) pointer->gameObject()->SetActive(shown);
}

void SetUsable(const eng::Ref<eng::Button>& button, bool usable) {
    if (eng::Button* b = button.Get()) b->SetEnabled(usable);
}

bool AnyContractBought() {
    return !SaveManager::SaveData().boughtTaskNames.empty();
}
} // namespace

void TutorialContracts::OnCreate() {
    if (eng::Image* overlay = image.Get()) {
        // Fading needs a CanvasGroup, so one is added when the overlay has none; LockMenu and
        // EndSequence both go through this reference.
        eng::CanvasGroup* group = overlay->GetComponent<eng::CanvasGroup>();
        if (!group) group = overlay->gameObject()->AddComponent<eng::CanvasGroup>();
        imageCanvasGroup = group;
    }
    if (eng::RectTransform* pointer = contractPointer.Get()) {
        Show(pointer, false);
        // Taken before any wiggle moves the pointer, so the far end of the swing is computed from
        // the resting place.
        horizontalStartPos = pointer->anchoredPosition();
    }
    if (eng::RectTransform* pointer = fightPointer.Get()) {
        Show(pointer, false);
        verticalStartPos = pointer->anchoredPosition();
    }
    for (const eng::Ref<eng::Button>& button : {fightButton, upgradeButton})
        if (eng::Button* b = button.Get()) b->onClick.AddListener(this, &TutorialContracts::DisableFightPointer);
}

// A purchase alone also rules the guide out, so leaving during the closing fade, before the
// completed mark is written, does not bring it back.
bool TutorialContracts::ShouldRun() {
    return SaveManager::SaveData().levelIndex == kLevelIndex && !AnyContractBought() &&
           !SaveManager::IsContractTutorialCompleted();
}

void TutorialContracts::OnFirstFrame() {
    if (!ShouldRun()) return;
    TopUpMoney();
    isTutorialActive = true;
    if (BottomUIButton* tab = contractButton.Get())
        tab->Onlick();
    else
        eng::Log::Warning("TutorialContracts: no shop tab to open");
    LockMenu();
    if (eng::RectTransform* pointer = contractPointer.Get()) {
        Show(pointer, true);
        horizontalTween = Wiggle(*pointer, horizontalStartPos + eng::Vec2{horizontalAmplitude, 0}, horizontalSpeed);
    }
}

int TutorialContracts::TopUpTarget() const {
    int target = topUpTo;
    // With topUpTo at 15, a cheapest offer of 40 gives 40 and one of 10 leaves 15; no shop or no
    // offer leaves 15 too.
    if (const TaskShopController* offers = shop.Get())
        if (std::optional<int> cheapest = offers->CheapestShownPrice()) target = std::max(target, *cheapest);
    return target;
}

void TutorialContracts::TopUpMoney() const {
    PlayerMoney* money = PlayerMoney::Instance();
    if (!money) {
        eng::Log::Warning("TutorialContracts: no money keeper to top up");
        return;
    }
    // Only the shortfall is added: a target of 40 and a balance of 12 add 28, while a balance at
    // or above the target adds nothing.
    const int missing = TopUpTarget() - money->CurrentMoney();
    if (missing > 0) money->AddMoney(missing);
}

void TutorialContracts::LockMenu() {
    SetUsable(fightButton, false);
    SetUsable(upgradeButton, false);
    if (eng::Image* overlay = image.Get()) overlay->gameObject()->SetActive(true);
    if (eng::CanvasGroup* group = imageCanvasGroup.Get()) group->SetAlpha(1);
}

void TutorialContracts::OnUpdate() {
    if (!isTutorialActive || !AnyContractBought()) return;
    // Cleared first, so later frames return early and the closing sequence is started once.
    isTutorialActive = false;
    StartRoutine(EndSequence());
    horizontalTween.Kill();
    Show(contractPointer.Get(), false);
}

eng::Routine TutorialContracts::EndSequence() {
    // The overlay stays active and the menu locked until the fade has run out; without a group the
    // remaining steps follow without a wait.
    if (eng::CanvasGroup* group = imageCanvasGroup.Get())
        co_await eng::Tweens::Fade(*group, 0, kFadeSeconds).WaitForCompletion();
    if (eng::Image* overlay = image.Get()) overlay->gameObject()->SetActive(false);
    SetUsable(fightButton, true);
    SetUsable(upgradeButton, true);
    SaveManager::MarkContractTutorialCompleted();
    if (eng::RectTransform* pointer = fightPointer.Get()) {
        Show(pointer, true);
        verticalTween = Wiggle(*pointer, verticalStartPos + eng::Vec2{0, verticalAmplitude}, verticalSpeed);
    }
}

void TutorialContracts::DisableFightPointer() {
    verticalTween.Kill();
    Show(fightPointer.Get(), false);
}

// Back and forth without end; one way takes 1 / speed seconds.
eng::Tween TutorialContracts::Wiggle(eng::RectTransform& pointer, eng::Vec2 to, float speed) {
    // The floor keeps a zero or negative speed out of the division: speed 2 gives 0.5 seconds one
    // way, speed 0 gives 100.
    return eng::Tweens::AnchorPos(pointer, to, 1.0f / std::max(speed, 0.01f))
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetEase(eng::Ease::InOutSine);
}

void TutorialContracts::OnDestroyed() {
    horizontalTween.Kill();
    verticalTween.Kill();
}

// "tutorial": "contracts": whether the guide waits for a purchase, whether it is done, the
// locked controls and where the pointers stand on the screen while shown.
void TutorialContracts::DumpSections(nlohmann::json& root) const {
    nlohmann::json& guide = root["tutorial"]["contracts"];
    guide["isTutorialActive"] = isTutorialActive;
    guide["completed"] = SaveManager::IsContractTutorialCompleted();
    // An unset button reads as false, the same as a locked one.
    guide["fightEnabled"] = fightButton && fightButton->enabled();
    guide["upgradeEnabled"] = upgradeButton && upgradeButton->enabled();
    guide["overlay"] = image && image->gameObject()->activeInHierarchy();
    auto pointer = [](const eng::Ref<eng::RectTransform>& p) {
        return p && p->gameObject()->activeInHierarchy() ? ScreenJson(*p) : nlohmann::json(nullptr);
    };
    guide["contractPointer"] = pointer(contractPointer);
    guide["fightPointer"] = pointer(fightPointer);
}
