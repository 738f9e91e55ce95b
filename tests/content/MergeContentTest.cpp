#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "content/ItemAssets.h"
#include "content/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/CarManager.h"
#include "game/Gameplay/ResourceSpawner.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeRule.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"

namespace {

using content::ItemAssets;
using ItemType = MergeItemData::ItemType;

TEST(MergeContent, EveryKindIsAChainWithItsSpawnIndices) {
    struct Case {
        ItemType type;
        int levels;
    } cases[] = {{ItemType::Rubber, 5}, {ItemType::Metal, 5}, {ItemType::Fuel, 5},
                 {ItemType::Food, 5},   {ItemType::Ammo, 5},  {ItemType::Water, 5},
                 {ItemType::Weapon, 4}, {ItemType::Auto, 3},  {ItemType::Chest, 1}};
    std::set<std::string> names;
    for (const auto& c : cases) {
        SCOPED_TRACE(MergeItemData::TypeName(c.type));
        EXPECT_EQ(ItemAssets::LevelsOf(c.type), c.levels);
        for (int level = 1; level <= c.levels; ++level) {
            const MergeItemData* d = ItemAssets::Find(c.type, level);
            ASSERT_NE(d, nullptr) << level;
            EXPECT_FALSE(d->icon.empty());
            EXPECT_EQ(d->nextLevelData, level < c.levels ? ItemAssets::Find(c.type, level + 1) : nullptr);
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
    MergeContentScene() {
        content::RegisterAll(engine());
        finished_tutorial::Mark();
    }
    void Tap(eng::Vec2 p) {
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, p);
        Frames(1);
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, p);
        Frames(1);
    }
};

TEST_F(MergeContentScene, ItemTemplatesShowTheirPictureAndLevel) {
    engine().scenes().LoadNow("GameScene");
    auto* dragRoot = engine().Find("DragRoot");
    ASSERT_NE(dragRoot, nullptr);
    for (const MergeItemData* data : ItemAssets::All()) {
        SCOPED_TRACE(data->name);
        eng::GameObject* copy = content::ItemTemplates::For(*data).Instantiate(dragRoot);
        auto* item = copy->GetComponent<MergeableObject>();
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemData(), data);
        EXPECT_EQ(copy->GetComponent<eng::Image>()->sprite, data->icon);
        const bool gunOrVan = data->type == ItemType::Weapon || MergeRule::IsTwoGunCar(data);
        EXPECT_EQ(item->secondStateVan.empty(), !gunOrVan);
        if (auto* chest = copy->GetComponent<MergeSpawner>()) {
            EXPECT_EQ(chest->ClickCount(), 3);
            EXPECT_EQ(chest->_sprites.size(), 3u);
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

TEST_F(MergeContentScene, GameSceneOpensWithAPlayableBoard) {
    // The way a player comes: the menu selects the level, then the battle scene opens.
    engine().scenes().LoadNow("Menu");
    Frames(1);
    eng::LogCapture log;
    engine().scenes().Load("GameScene");
    Frames(2);
    GridManager* grid = GridManager::Instance();
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->Slots().size(), 16u);
    EXPECT_NE(ResourceSpawner::Instance(), nullptr);
    EXPECT_NE(CarManager::Instance(), nullptr);
    int locked = 0, chests = 0;
    std::vector<const MergeItemData*> items;
    int chestSlot = -1;
    for (int i = 0; i < 16; ++i) {
        Slot* slot = grid->Slots()[i].Get();
        locked += slot->IsLocked();
        if (MergeableObject* item = slot->CurrentObject()) {
            items.push_back(item->ItemData());
            if (item->GetComponent<MergeSpawner>()) {
                ++chests;
                chestSlot = i;
            }
        }
    }
    EXPECT_EQ(locked, 4);
    EXPECT_EQ(chests, 1);
    bool twins = false;
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j)
            twins |= items[i]->IsSameItem(*items[j]) && items[i]->nextLevelData;
    EXPECT_TRUE(twins) << "two equal items can be merged at once";
    for (const auto& line : log.lines()) EXPECT_NE(line.level, eng::LogLevel::Error) << line.text;

    // A tap on the chest puts a new item on the board.
    const int free = grid->FreeSlotCount();
    Tap(grid->Slots()[chestSlot]->rectTransform()->ScreenRect().center());
    EXPECT_EQ(grid->FreeSlotCount(), free - 1);
}
} // namespace
