#include "content/Content.h"

#include "content/BattleFlow.h"
#include "content/BattleTuning.h"
#include "content/BoardScene.h"
#include "content/ChestDesign.h"
#include "content/GameSceneProgress.h"
#include "content/ItemAssets.h"
#include "content/MenuLayout.h"
#include "content/MenuProgress.h"
#include "content/RunKeepers.h"
#include "content/StartingItems.h"
#include "content/WorldTestScene.h"
#include "content/Worlds.h"
#include "engine/core/Engine.h"

namespace content {

void LoadData() {
    Worlds();
    ItemAssets::All();
    ChestDesign::Loaded();
    StartingItems::Loaded();
    Tuning();
}

void RegisterAll(eng::Engine& engine) {
    auto& scenes = engine.scenes();
    scenes.Register("Menu", [] { AddMenuProgress(BuildMenuLayout()); });
    scenes.Register("GameScene", [] {
        BoardScene::Parts board = BoardScene::Build();
        AddGameSceneProgress(*board.canvas);
        AddBattleFlow(board);
    });
    scenes.Register("Tutorial", [] {});
    scenes.Register("WorldTest", BuildWorldTestScene);
    StartAnalytics();
}

} // namespace content
