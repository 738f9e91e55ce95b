#include "tests/content/ContractScene.h"

#include "content/Content.h"
#include "content/ContractCatalogue.h"
#include "content/ItemTemplates.h"
#include "content/Worlds.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/GameRunState.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/support/BattlePlay.h"

ContractScene::ContractScene() {
    content::RegisterAll(engine());
    battleplay::PlayFirstLevelToItsContracts(engine());
}

void ContractScene::Put(ItemType type, int level) {
    ASSERT_TRUE(battleplay::PutItem(content::ItemTemplates::For(type, level)));
}

void ContractScene::Tap(eng::Vec2 at) {
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, at);
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, at);
    Frames(1);
}

const TaskRequirement* ContractScene::Titled(const std::string& title) {
    for (const TaskRequirement* task : content::ContractCatalogue::All())
        if (task->taskName == title) return task;
    return nullptr;
}
