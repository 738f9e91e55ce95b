// The first run on a fresh data folder, played on the real scenes: the menu's gate, the tutorial's
// chest and merge steps, and the way on to the first level.
#include <cmath>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "content/Readers/TutorialDesign.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/Tutorial/TutorialChest.h"
#include "tests/content/MenuScene.h"

namespace {

class TutorialScene : public MenuScene {
protected:
    TutorialScene() {
        // A player who has never played: the fixture's finished tutorial is taken back.
        SaveManager::SaveData().tutorialCompleted = false;
        SaveManager::Save();
    }
    nlohmann::json Slot(int index) { return Dump()["board"]["slots"][index]; }
    nlohmann::json Step(const char* name) { return Dump()["tutorial"][name]; }
    void DragSlot(int from, int to) {
        auto at = [&](int i) {
            nlohmann::json c = Slot(i)["center"];
            return eng::Vec2{c[0].get<float>(), c[1].get<float>()};
        };
        Drag(at(from), at(to));
    }
    void ExpectHintUnderChestIn(int slot) {
        eng::GameObject* popup = engine().Find("ChestPopup");
        ASSERT_NE(popup, nullptr);
        MergeableObject* item = GridManager::Instance()->Slots()[slot]->CurrentObject();
        ASSERT_NE(item, nullptr);
        popup->transform().SetLocalScale({TutorialChest::kPulseScale, TutorialChest::kPulseScale, 1});
        const eng::Rect hint = popup->GetComponent<eng::RectTransform>()->ScreenRect();
        const eng::Rect foot = item->GetComponent<eng::RectTransform>()->ScreenRect();
        EXPECT_LT(hint.max().y, foot.min().y) << "the pill's top stays below the chest's foot, slot " << slot;
        EXPECT_GT(hint.max().y, foot.min().y - foot.height / 2) << "and close enough to point at it";
        EXPECT_LT(hint.min().x, foot.center().x);
        EXPECT_GT(hint.max().x, foot.center().x);
        const eng::Rect screen = eng::Screen::playArea();
        EXPECT_GE(hint.min().x, screen.min().x) << "the whole pill on the screen, slot " << slot;
        EXPECT_LE(hint.max().x, screen.max().x) << "the whole pill on the screen, slot " << slot;
        EXPECT_GE(hint.min().y, screen.min().y) << "slot " << slot;
        EXPECT_LE(hint.max().y, screen.max().y) << "slot " << slot;
    }
    // The board slots at the far left and the far right of the chest's row.
    std::pair<int, int> OuterSlotsOfRow(int slot) {
        const nlohmann::json slots = Dump()["board"]["slots"];
        const float y = slots[slot]["center"][1];
        int left = slot, right = slot;
        for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
            if (std::abs(slots[i]["center"][1].get<float>() - y) > 1) continue;
            const float x = slots[i]["center"][0];
            if (x < slots[left]["center"][0].get<float>()) left = i;
            if (x > slots[right]["center"][0].get<float>()) right = i;
        }
        return {left, right};
    }
    nlohmann::json PlayButton() {
        const nlohmann::json dump = Dump();
        for (const auto& o : dump["objects"])
            if (o["name"] == "PlayButton") return o["position"];
        return nullptr;
    }
};

TEST_F(TutorialScene, AFreshPlayerIsLedFromTheChestThroughAMergeToTheFirstLevel) {
    StartMenu();
    Frames(1);
    ASSERT_EQ(engine().scenes().current(), "Tutorial");
    const int chestSlot = content::TutorialDesign::Loaded().chest.slot;
    EXPECT_EQ(Slot(chestSlot)["item"]["type"], "Chest");
    EXPECT_TRUE(Step("chest")["isPaused"]);
    EXPECT_EQ(Step("chest")["chestSlot"], chestSlot);
    EXPECT_EQ(eng::Time::timeScale(), 0) << "frozen until the chest is tapped";
    EXPECT_TRUE(PlayButton().is_null());

    TapAt(Slot(chestSlot)["center"]);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    Frames(60);
    nlohmann::json merge = Step("merge");
    ASSERT_TRUE(merge["hinting"]) << "one tap gives a pair: " << merge;
    const int a = merge["pair"][0], b = merge["pair"][1];
    EXPECT_EQ(Slot(a)["item"], Slot(b)["item"]);
    EXPECT_FALSE(SaveManager::IsTutorialCompleted());

    DragSlot(a, b);
    Frames(30);
    EXPECT_TRUE(Step("merge")["over"]);
    EXPECT_FALSE(Step("merge")["hinting"]);
    EXPECT_TRUE(SaveManager::IsTutorialCompleted()) << "marked as the end panel shows";
    ASSERT_TRUE(PlayButton().is_array());

    TapAt(PlayButton());
    EXPECT_EQ(engine().scenes().current(), "GameScene");
    NewRun();
    StartMenu();
    EXPECT_EQ(engine().scenes().current(), "Menu") << "the next run opens the menu";
}

// The hint beside the chest must leave the chest itself in sight, at the top of its pulse too, and
// go with the chest when the player moves it to another slot before tapping it.
TEST_F(TutorialScene, TheTapHintStandsUnderTheChestWithoutCoveringItWhereverTheChestIsPut) {
    StartMenu();
    Frames(30);
    ASSERT_EQ(engine().scenes().current(), "Tutorial");
    const int first = content::TutorialDesign::Loaded().chest.slot;
    const int moved = first == 0 ? 1 : 0;
    ExpectHintUnderChestIn(first);
    DragSlot(first, moved);
    Frames(40);
    ASSERT_EQ(Slot(moved)["item"]["type"], "Chest");
    EXPECT_TRUE(Step("chest")["isPaused"]) << "still waiting for the tap";
    EXPECT_EQ(Step("chest")["chestSlot"], moved);
    ExpectHintUnderChestIn(moved);
}

// At the top of its pulse the pill under a chest in an outer column would reach past the edge:
// it stays whole on the screen, on every screen shape, and still points at the chest.
TEST_F(TutorialScene, TheTapHintStaysWholeOnTheScreenUnderAChestInAnOuterColumn) {
    for (const eng::Vec2 size : {eng::Vec2{540, 960}, {720, 1280}, {1280, 720}, {480, 800}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        NewRun();
        eng::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        StartMenu();
        Frames(30);
        ASSERT_EQ(engine().scenes().current(), "Tutorial");
        int at = content::TutorialDesign::Loaded().chest.slot;
        const auto [left, right] = OuterSlotsOfRow(at);
        ASSERT_NE(left, right);
        for (const int outer : {left, right}) {
            if (outer != at) DragSlot(at, outer);
            Frames(40);
            ASSERT_EQ(Slot(outer)["item"]["type"], "Chest");
            EXPECT_EQ(Step("chest")["chestSlot"], outer);
            ExpectHintUnderChestIn(outer);
            at = outer;
        }
    }
}

} // namespace
