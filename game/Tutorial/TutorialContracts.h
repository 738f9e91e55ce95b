#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace eng {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
} // namespace eng
class BottomUIButton;
class TaskShopController;

// The menu's one-time guide to the contract shop, at the second level of a world while no
// contract has been bought: it makes sure a contract is affordable, opens the shop, locks the
// fight and upgrade controls under a dimming overlay and wiggles a pointer at the shop until the
// first purchase; then it fades the overlay, unlocks the controls, records the guide as done and
// wiggles a pointer at the fight control until the fight or the upgrade control is pressed.
class TutorialContracts : public eng::Component {
public:
    // The level (counted from 0) the guide runs at.
    static constexpr int kLevelIndex = 1;
    static constexpr float kFadeSeconds = 0.5f;

    // Editor fields; the pointers and the shop may be absent.
    eng::Ref<BottomUIButton> contractButton;
    eng::Ref<eng::Image> image;
    eng::Ref<eng::Button> fightButton, upgradeButton;
    eng::Ref<eng::RectTransform> contractPointer;
    float horizontalAmplitude = 20;
    float horizontalSpeed = 2;
    eng::Ref<eng::RectTransform> fightPointer;
    float verticalAmplitude = 20;
    float verticalSpeed = 2;
    // The balance the guide tops up to, or the cheapest price the shop shows when that is more,
    // so a purchase, which alone unlocks the menu, is always within reach.
    int topUpTo = 15;
    eng::Ref<TaskShopController> shop;

    eng::Ref<eng::CanvasGroup> imageCanvasGroup;
    bool isTutorialActive = false;
    eng::Tween horizontalTween, verticalTween;
    eng::Vec2 horizontalStartPos, verticalStartPos;

    // The balance the guide tops up to at this moment.
    int TopUpTarget() const;

    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroyed() override;

private:
    static bool ShouldRun();
    void TopUpMoney() const;
    void LockMenu();
    eng::Routine EndSequence();
    void DisableFightPointer();
    static eng::Tween Wiggle(eng::RectTransform& pointer, eng::Vec2 to, float speed);
};
