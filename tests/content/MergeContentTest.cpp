/*
 * Checks merge items as chains of data, as templates built from that data, and as pieces on a
 * played battle board. The first test reads the item tables with no fixture; the other two share
 * one that registers the content and marks the tutorial finished before a scene loads. The board
 * test sends its taps through the input queue and runs frames between steps, because landing and
 * spawning take time.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "content/Readers/ItemAssets.h"
#include "content/Templates/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeRule.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"

namespace {

using content::ItemAssets;
using ItemType = MergeItemData::ItemType;

// Walks each chain from level 1 up, then asks for one level more. Rubber, for example, must answer
// for levels 1 to 5 and give null for 6.
TEST(MergeContent, EveryKindIsAChainWithItsSpawnIndices) {
    struct Case {
        ItemType type;
        int levels;
    } cases[] = {{ItemType::Rubber, 5}, {ItemType::Metal, 5}, {ItemType::Fuel, 5},
                 {ItemType::Food, 5},   {ItemType::Ammo, 5},  {ItemType::Water, 5},
                 {ItemType::Weapon, 4}, {ItemType::Auto, 3},  {ItemType::Chest, 1}};
    // Gathers names across all kinds. Its size equals the item count only if no two items share a
    // name and no item stands outside the chains in the table.
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(MergeItemData::TypeName(c.type));
        EXPECT_EQ(ItemAssets::LevelsOf(c.type), c.levels);
        for (int level = 1; level <= c.levels; ++level) {
            const MergeItemData* d = ItemAssets::Find(c.type, level);
            ASSERT_NE(d, nullptr) << level;
            EXPECT_FALSE(d->icon.empty());
            // Compares pointers, so the link must be the very object Find returns. The top level
            // has to end the chain with null.
            EXPECT_EQ(d->nextLevelData, level < c.levels ? ItemAssets::Find(c.type, level + 1) : nullptr);
            // Spawn indices count from 0 while levels count from 1, so the level 4 weapon has
            // index 3.
            if (c.type == ItemType::Weapon || c.type == ItemType::Auto) {
                EXPECT_EQ(d->spawnIndex, level - 1);
            }
            names.insert(d->name);
        }
        EXPECT_EQ(ItemAssets::Find(c.type, c.levels + 1), nullptr);
    }
    EXPECT_EQ(names.size(), ItemAssets::All().size());
    EXPECT_TRUE(MergeRule::IsTwoGunCar(ItemAssets::Find(ItemType::Auto, 3)));
}

class MergeContentScene : public EngineFixture {
protected:
    // Runs before the test body, so the content and the finished tutorial are in place by the
    // first LoadNow.
    MergeContentScene() {
        content::RegisterAll(engine());
        finished_tutorial::Mark();
    }
    // Press and release each get a frame of their own, so the press is handled before the release
    // is queued.
    void Tap(eng::Vec2 p) {
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, p);
        Frames(1);
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, p);
        Frames(1);
    }
};

TEST_F(MergeContentScene, ItemTemplatesShowTheirPictureAndLevel) {
    engine().scenes().LoadNow("GameScene");
    // The board's canvas, shown as the merge phase shows it.
    ASSERT_NE(GridManager::Instance(), nullptr);
    eng::GameObject* dragRoot = GridManager::Instance()->DragRoot()->gameObject();
    dragRoot->parent()->SetActive(true);
    for (const MergeItemData* data : ItemAssets::All()) {
        SCOPED_TRACE(data->name);
        eng::GameObject* copy = content::ItemTemplates::For(*data).Instantiate(dragRoot);
        auto* item = copy->GetComponent<MergeableObject>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemData(), data);
        EXPECT_EQ(copy->GetComponent<eng::Image>()->sprite, data->icon);
        // The second-state picture is required for every weapon and for the two-gun car, and must
        // be empty for everything else, the lower car levels included.
        const bool gunOrVan = data->type == ItemType::Weapon || MergeRule::IsTwoGunCar(data);
        EXPECT_EQ(item->secondStateVan.empty(), !gunOrVan);
        // A copy with a spawner shows its remaining taps on a badge; any other item shows its
        // level instead.
        if (auto* chest = copy->GetComponent<MergeSpawner>()) {
            EXPECT_EQ(chest->ClickCount(), 3);
            EXPECT_EQ(chest->_sprites.size(), 3u);
            // Chances are summed because single entries may be zero, but a pool totalling zero
            // could give nothing.
            int total = 0;
            for (const auto& e : chest->_spawnPool) total += e.SpawnChance;
            EXPECT_GT(total, 0);
            EXPECT_EQ(copy->transform().Find("TapBadge")->Find("Taps")->gameObject().GetComponent<eng::Text>()->text,
                      "3");
        } else {
            EXPECT_EQ(copy->transform().Find("Level")->gameObject().GetComponent<eng::Text>()->text,
                      std::to_string(data->level));
        }
        eng::Destroy(copy);
    }
}

TEST_F(MergeContentScene, TheBattleBoardTakesADroppedChestWhoseTapsGiveItems) {
    // The way a player comes: the menu selects the level, then the route opens the board.
    engine().scenes().LoadNow("Menu");
    Frames(1);
    // Capture starts after the menu has loaded, so the error check below covers starting the level
    // and opening the board.
    eng::LogCapture log;
    battleplay::StartLevelWithLoop(engine());
    GridManager* grid = GridManager::Instance();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Slots().size(), 16u);
    EXPECT_NE(CarManager::Instance(), nullptr);
    int locked = 0;
    for (const auto& slot : grid->Slots()) locked += slot->IsLocked();
    EXPECT_EQ(locked, 4);
    // 16 slots less 4 locked and 2 occupied leaves 10.
    EXPECT_EQ(grid->FreeSlotCount(), 10) << "the starting car and gun";
    for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;

    // A chest from the battlefield lands in the first free slot; a tap on it puts a new item down.
    ASSERT_NE(ResourceSpawner::Instance(), nullptr);
    ResourceSpawner::Instance()->SpawnChest({0, 0, 20});
    // Gives the chest time to reach the board before its slot is read.
    Frames(90);
    // Index 2 is the first free slot because the two before it are already taken.
    Slot* chestSlot = grid->Slots()[2].Get();
    ASSERT_NE(chestSlot->CurrentObject(), nullptr);
    ASSERT_NE(chestSlot->CurrentObject()->GetComponent<MergeSpawner>(), nullptr);
    // Counted after the chest has landed, so the drop of one is the new item alone; the chest
    // keeps its slot after a single tap.
    const int free = grid->FreeSlotCount();
    Tap(chestSlot->rectTransform()->ScreenRect().center());
    Frames(60);
    EXPECT_EQ(grid->FreeSlotCount(), free - 1);
}
} // namespace
