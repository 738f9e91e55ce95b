/*
 * Switches the battle from drawing to fighting in two separate calls: one shows the gameplay
 * camera, the other opens the merge part and the battle interface through their keepers.
 */
#include "game/Gameplay/Flow/CameraManager.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Gameplay/Enemies/EnemyBaseManager.h"
#include "game/Merge/MergeManager.h"

void CameraManager::OnCreate() {
    RegisterKeeper(this);
    eng::Time::SetTargetFrameRate(kBattleFrameRate);
}

void CameraManager::SetGameplayCamera() {
    if (eng::VirtualCamera* camera = _gameplayCamera.Get())
        camera->gameObject()->SetActive(true);
    else
        eng::Log::Error("CameraManager: no gameplay camera to show");
}

void CameraManager::SetGamplayCameraFinishBlend() {
    if (MergeManager* merge = MergeManager::Instance())
        merge->ActivateMergePart();
    else
        eng::Log::Error("CameraManager: no merge keeper to open the merge phase");
    // Looked up apart from the merge keeper, so the interface still appears when that one is
    // missing.
    if (EnemyBaseManager* enemies = EnemyBaseManager::Instance())
        enemies->ActivateGameUI();
    else
        eng::Log::Error("CameraManager: no enemy base keeper to show the battle interface");
}

bool CameraManager::IsGameplayView() const {
    // True as soon as the camera is active, even if the view is still blending.
    const eng::VirtualCamera* camera = _gameplayCamera.Get();
    return camera && camera->gameObject()->activeInHierarchy();
}
