// The window's flourishes in the real battle: merges, chests, cars, guns and earnings, each with
// its effect and its sound, on top of a game that plays as it does without them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Interface/WindowJuice.h"
#include "content/Templates/ItemTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEffects.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Gameplay/Guns/PlayerBaseManager.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeSpawner.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/UI/AudioManager.h"
#include "tests/content/MenuScene.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/RecordingAudioOutput.h"
#include "tests/support/TapOn.h"

namespace {
using Type = MergeItemData::ItemType;

class WindowJuiceTest : public MenuScene {
protected:
    // The engine is given a pointer to a member of this fixture. The destructor takes it back
    // while `juice_` is still alive, and the engine, which belongs to the base class, outlives
    // both steps.
    WindowJuiceTest() : juice_(effects()) { engine().AddSystem(&juice_); }
    ~WindowJuiceTest() override { engine().RemoveSystem(&juice_); }

    eng::UiEffects& effects() { return engine().Service<eng::UiEffects>(); }
    // Running totals since the start, not what is on the screen now. Tests that care about one
    // event therefore note the number before it and compare afterwards.
    nlohmann::json Played() { return Dump()["uiEffects"]["played"]; }
    void StartBattle() {
        StartMenu();
        battleplay::StartLevelWithLoop(engine());
    }
    // The board slot of the `nth` item of that kind and level; -1 when there is none.
    static int SlotOf(Type type, int level, int nth = 0) {
        // `nth` is counted down only on a match, because the conditions before it short-circuit.
        // With `nth` 1 the first match lowers it to 0 and is passed over, and the second is
        // returned.
        const auto& slots = GridManager::Instance()->Slots();
        for (size_t i = 0; i < slots.size(); ++i) {
            const MergeableObject* item = slots[i] ? slots[i]->CurrentObject() : nullptr;
            const MergeItemData* data = item ? item->ItemData() : nullptr;
            if (data && data->type == type && data->level == level && nth-- == 0) return static_cast<int>(i);
        }
        return -1;
    }
    // Puts two equal items on the board and drags the first onto the second, so the merged item
    // must stand in the second one's slot. The last check takes the first item of the next level,
    // so the board must not already hold one in an earlier slot. A failed ASSERT here leaves only
    // this helper, and the test goes on.
    void MergePair(Type type, int level) {
        ASSERT_TRUE(battleplay::PutItem(content::ItemTemplates::For(type, level)));
        ASSERT_TRUE(battleplay::PutItem(content::ItemTemplates::For(type, level)));
        Frames(30);
        const int from = SlotOf(type, level, 0), to = SlotOf(type, level, 1);
        ASSERT_GE(to, 0);
        battleplay::DragSlot(engine(), from, to);
        ASSERT_EQ(SlotOf(type, level + 1), to) << "the pair did not merge";
    }

    content::WindowJuice juice_;
};

TEST_F(WindowJuiceTest, AMergeBurstsAndPopsTheNewItemMoreAndChimesHigherTheHigherItsLevel) {
    RecordingAudioOutput out;
    StartBattle();
    MergePair(Type::Food, 1);
    const size_t lowParticles = effects().ParticleCount();
    EXPECT_GT(lowParticles, 10u);
    EXPECT_EQ(effects().PopCount(), 1u);
    ASSERT_EQ(out.Of("Merge").size(), 1u);
    const float lowPitch = out.Last("Merge").pitch;
    // Two items of level 1 make one of level 2, and the chime follows the level of the result.
    EXPECT_FLOAT_EQ(lowPitch, AudioManager::MergePitch(2));
    // Lets the first burst die out, so that the next particle count belongs to the second merge
    // alone.
    Frames(90);
    EXPECT_EQ(effects().ParticleCount(), 0u);

    MergePair(Type::Food, 3);
    EXPECT_GT(effects().ParticleCount(), lowParticles);
    ASSERT_EQ(out.Of("Merge").size(), 2u);
    // The results are of levels 2 and 4. Four semitones are a factor of 2^(4/12), about 1.26,
    // which clears the 1.2 asked for here.
    EXPECT_GT(out.Last("Merge").pitch, lowPitch * 1.2f) << "two levels up is four semitones up";
    EXPECT_EQ(Played()["pops"], 2);
}

TEST_F(WindowJuiceTest, AChestBurstsOpenACarSetsOffAndAGunLandsEachWithItsOwnSound) {
    RecordingAudioOutput out;
    StartBattle();
    ResourceSpawner::Instance()->SpawnChest({0, 0, 20});
    // Gives the chest time to reach a board slot; until then there is nothing to tap.
    Frames(90);
    const int chest = SlotOf(Type::Chest, 1);
    ASSERT_GE(chest, 0);
    const int bursts = Played()["bursts"];
    TapOn(*GridManager::Instance()->Slots()[static_cast<size_t>(chest)]->gameObject());
    Frames(3);
    EXPECT_GT(Played()["bursts"].get<int>(), bursts);
    EXPECT_FALSE(out.Of("ChestOpen").empty());

    // The starting gun into the starting car: a car leaves the base, with no merge chime.
    const int merges = static_cast<int>(out.Of("Merge").size());
    const int gun = SlotOf(Type::Weapon, 1), car = SlotOf(Type::Auto, 1);
    ASSERT_GE(gun, 0);
    ASSERT_GE(car, 0);
    battleplay::DragSlot(engine(), gun, car);
    EXPECT_EQ(out.Of("CarLeave").size(), 1u);
    // Compared with the count taken before the drag, so chimes from earlier in the battle don't
    // matter.
    EXPECT_EQ(static_cast<int>(out.Of("Merge").size()), merges);

    PlayerBaseManager::Instance()->SpawnNeWeapon(0);
    EXPECT_EQ(out.Of("GunDeploy").size(), 1u);
}

TEST_F(WindowJuiceTest, TheWinsMoneyFliesFromTheWindowToTheBalanceAndEachCoinChimesAsItLands) {
    RecordingAudioOutput out;
    StartBattle();
    const int flights = Played()["flights"];
    GameLoopManager::Instance()->Win();
    Frames(2);
    // Flights already made are subtracted through `flights`, so at least three must come from the
    // win.
    EXPECT_GE(Played()["flights"].get<int>(), flights + 3);
    Frames(120);
    // After the wait no coin is still in the air, so the landings and chimes counted next are
    // final.
    EXPECT_EQ(effects().FlightCount(), 0u);
    EXPECT_GE(Played()["landed"].get<int>(), 3);
    EXPECT_GE(out.Of("Coin").size(), 3u);
}

} // namespace
