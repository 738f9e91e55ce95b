#pragma once
#include "engine/core/Component.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

namespace eng {
class VirtualCamera;
}

// The battle's two views: the drawing view, live while the route is drawn, and the gameplay
// view for the fight. Showing the gameplay camera makes it live and the main camera blends over
// to it. A battle runs at 60 frames per second.
class CameraManager : public eng::Component, public eng::SceneKeeper<CameraManager> {
public:
    static constexpr int kBattleFrameRate = 60;

    eng::Ref<eng::VirtualCamera> _drawCamera;
    eng::Ref<eng::VirtualCamera> _gameplayCamera;

    // Shows the gameplay camera; the main camera blends over from the drawing view.
    void SetGameplayCamera();
    // Opens the merge part of the battle and its interface, without waiting for the blend.
    void SetGamplayCameraFinishBlend();

    bool IsGameplayView() const;

protected:
    void OnCreate() override;
};
