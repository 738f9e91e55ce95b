/*
 * Loads the game's data and tells the engine how to build each scene. LoadData triggers the
 * readers up front; RegisterAll adds the mixers, hands the engine one builder per scene name and
 * starts the run. The builders pass layout and board parts from step to step, so the order of
 * calls inside them matters.
 */
#include "content/Content.h"

#include "content/Audio/SceneAudio.h"
#include "content/Demo/HordeScene.h"
#include "content/Demo/WorldTestScene.h"
#include "content/Interface/ContractButtons.h"
#include "content/Interface/MenuLayout.h"
#include "content/Interface/MenuWindows.h"
#include "content/Readers/BattleTuning.h"
#include "content/Readers/BattleValues.h"
#include "content/Readers/ChestDesign.h"
#include "content/Readers/ContractCatalogue.h"
#include "content/Readers/EnemyDesign.h"
#include "content/Readers/FieldDesign.h"
#include "content/Readers/ItemAssets.h"
#include "content/Readers/MenuDesign.h"
#include "content/Readers/ShopCatalogue.h"
#include "content/Readers/StartingItems.h"
#include "content/Readers/TutorialDesign.h"
#include "content/Readers/UpgradeTable.h"
#include "content/Readers/WeaponValues.h"
#include "content/Scenes/BattleFlow.h"
#include "content/Scenes/BoardScene.h"
#include "content/Scenes/FirstLevelGuides.h"
#include "content/Scenes/GameSceneProgress.h"
#include "content/Scenes/MenuGuides.h"
#include "content/Scenes/MenuProgress.h"
#include "content/Scenes/RunKeepers.h"
#include "content/Scenes/TutorialScene.h"
#include "content/Templates/LevelTemplates.h"
#include "engine/core/Engine.h"
#include "game/Gameplay/Flow/SceneNames.h"

namespace content {

void LoadData() {
    // The results are not needed here: the calls matter for their first-use read, as with
    // Battle(), whose static is filled now and reused later.
    ContractCatalogue::All();
    Fields();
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
    // Scene audio looks its groups up by name, so they are added before any scene is built.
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
        // Runs from the inside out: contracts, then the battle flow that takes them, then the
        // guides that take the flow's result.
        AddFirstLevelGuides(board, AddBattleFlow(board, AddContracts(*board.canvas)));
        // Last, since it finds windows and buttons among the objects already made.
        AddBattleAudio();
    });
    scenes.Register("Tutorial", BuildTutorialScene);
    scenes.Register("WorldTest", BuildWorldTestScene);
    scenes.Register("Horde", [] { BuildHordeScene(5000); });
    scenes.Register("Horde1000", [] { BuildHordeScene(1000); });
    scenes.Register("Horde20000", [] { BuildHordeScene(20000); });
    StartRun();
}

} // namespace content
