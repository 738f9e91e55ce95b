/*
 * Joins the game's content to the engine in two steps. LoadData reads the data files up front, and
 * RegisterAll then gives the engine a builder for each scene. Each builder puts its scene together
 * from parts, passing the layout or board made first on to the functions that add to it.
 */
#include "content/Content.h"

#include "content/BattleFlow.h"
#include "content/BattleTuning.h"
#include "content/BattleValues.h"
#include "content/BoardScene.h"
#include "content/ChestDesign.h"
#include "content/ContractButtons.h"
#include "content/ContractCatalogue.h"
#include "content/EnemyDesign.h"
#include "content/FirstLevelGuides.h"
#include "content/GameSceneProgress.h"
#include "content/HordeScene.h"
#include "content/ItemAssets.h"
#include "content/MenuDesign.h"
#include "content/MenuGuides.h"
#include "content/MenuLayout.h"
#include "content/MenuProgress.h"
#include "content/MenuWindows.h"
#include "content/RunKeepers.h"
#include "content/SceneAudio.h"
#include "content/ShopCatalogue.h"
#include "content/StartingItems.h"
#include "content/TutorialDesign.h"
#include "content/TutorialScene.h"
#include "content/UpgradeTable.h"
#include "content/WeaponValues.h"
#include "content/WorldTestScene.h"
#include "content/Worlds.h"
#include "engine/core/Engine.h"
#include "game/Gameplay/SceneNames.h"

namespace content {

// The returned values are dropped on purpose: each call is made for its first use, which does the
// reading. A bad file therefore shows at start-up and not in the middle of a game.
void LoadData() {
    ContractCatalogue::All();
    Worlds();
    ItemAssets::All();
    ChestDesign::Loaded();
    StartingItems::Loaded();
    UpgradeTable();
    Battle();
    Tuning();
    EnemyDesign::Loaded();
    ShopCatalogue::Items();
    MenuDesign::Get();
    Weapons();
    TutorialDesign::Loaded();
}

void RegisterAll(eng::Engine& engine) {
    auto& scenes = engine.scenes();
    AddMixers(engine);
    scenes.Register(SceneNames::kMenu, [] {
        MenuLayout layout = BuildMenuLayout();
        AddMenuProgress(layout);
        AddMenuGuides(layout, AddMenuHub(layout));
    });
    scenes.Register(SceneNames::kGameScene, [] {
        // The level loader comes before the board: its first frame copies the level in, and the
        // level's upgrade applier must reach the board before the board's first frame builds it.
        AddLevelLoader();
        BoardScene::Parts board = BoardScene::Build();
        AddGameSceneProgress(*board.canvas);
        // Works from the inside out: the contracts are made first, the battle flow takes their
        // injector, and the guides take what the flow returns.
        AddFirstLevelGuides(board, AddBattleFlow(board, AddContracts(*board.canvas)));
        AddBattleAudio();
    });
    scenes.Register("Tutorial", BuildTutorialScene);
    scenes.Register("WorldTest", BuildWorldTestScene);
    // The same scene at two sizes; only the number passed to the builder differs.
    scenes.Register("Horde", [] { BuildHordeScene(5000); });
    scenes.Register("Horde1000", [] { BuildHordeScene(1000); });
    StartRun();
}

} // namespace content
