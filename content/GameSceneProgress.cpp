#include "content/GameSceneProgress.h"

#include "content/RunKeepers.h"
#include "content/Worlds.h"
#include "game/Gameplay/GameLoopManager.h"
#include "game/Gameplay/LevelLoader.h"
#include "game/Gameplay/RestartManager.h"
#include "game/UI/GameStartManager.h"
#include "game/UI/ResultWindow.h"
#include "engine/core/GameObject.h"

namespace content {

namespace {
// A result window, hidden until the level ends: the money line, the upgrade-points line, the
// way back to the menu and, on the lose window, a restart.
eng::GameObject* MakeResultWindow(const char* name, bool withRestart) {
    auto* window = eng::GameObject::Create(name);
    auto* pointLine = eng::GameObject::Create("PointLine", window);
    auto* upgradeLine = eng::GameObject::Create("UpgradeLine", window);
    window->AddComponent<ResultWindow>([&](ResultWindow& r) {
        r._point = pointLine;
        r._upgrade = upgradeLine;
    });
    if (withRestart) eng::GameObject::Create("RestartButton", window)->AddComponent<RestartManager>();
    window->SetActive(false);
    return window;
}
} // namespace

void AddGameSceneProgress() {
    AddRunKeepers();
    eng::GameObject::Create("LevelLoader")->AddComponent<LevelLoader>();
    auto* win = MakeResultWindow("WinWindow", false);
    auto* lose = MakeResultWindow("LoseWindow", true);
    LevelReward reward = RewardOf(GameStartManager::SelectedLevelConfig());
    eng::GameObject::Create("GameLoopManager")->AddComponent<GameLoopManager>([&](GameLoopManager& g) {
        g._winUI = win;
        g._loseUI = lose;
        g.money = reward.money;
        g.upgradePoints = reward.upgradePoints;
    });
}

} // namespace content
