/*
 * Plays the first level up to its contracts once, in the constructor, so that a test starts with a
 * dealt board. From there the helpers build on each other: items go onto the board through Put,
 * and touches go through Tap, which runs the frame that handles them. The content has to be
 * registered before the level is played.
 */
#include "tests/content/ContractScene.h"

#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/Readers/ContractCatalogue.h"
#include "content/Readers/Worlds.h"
#include "content/Templates/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Contracts/TaskAvailabilityController.h"
#include "game/Contracts/TaskRequirement.h"
#include "game/Gameplay/Save/GameRunState.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/support/BattlePlay.h"

ContractScene::ContractScene() {
    content::RegisterAll(engine());
    battleplay::PlayFirstLevelToItsContracts(engine());
}

// A failed assertion ends only this call, so PutItemsOf goes on with its next item.
void ContractScene::Put(ItemType type, int level) {
    ASSERT_TRUE(battleplay::PutItem(content::ItemTemplates::For(type, level)));
}

void ContractScene::Tap(eng::Vec2 at) {
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, at);
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, at);
    Frames(1);
}

TaskAvailabilityController* ContractScene::OfferOnFirstButton(const TaskRequirement& task) {
    Frames(30);
    TaskAvailabilityController* button = engine().FindAll<TaskAvailabilityController>().front();
    if (!button->TryForceSetTask(&task)) {
        ADD_FAILURE() << "the first button refuses " << task.taskName;
        return nullptr;
    }
    Frames(30);
    return button;
}

void ContractScene::PutItemsOf(const TaskRequirement& task) {
    for (const auto& need : task.requiredItems)
        for (int i = 0; i < need.count; ++i) Put(need.item->type, need.item->level);
}

void ContractScene::TapButton(TaskAvailabilityController& button) {
    // The layout is brought up to date first; otherwise the tap could aim at where the button
    // stood before.
    eng::Canvas::ForceUpdateCanvases();
    Tap(button.GetComponent<eng::RectTransform>()->ScreenRect().center());
}

const TaskRequirement* ContractScene::Titled(const std::string& title) {
    for (const TaskRequirement* task : content::ContractCatalogue::All())
        if (task->taskName == title) return task;
    return nullptr;
}
