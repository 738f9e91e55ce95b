// A level as a player meets it: START in the menu, the route drawn on the real battlefield, the
// use control, and the merge phase that follows, all through the input queue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Readers/BattleTuning.h"
#include "content/Readers/WeaponValues.h"
#include "content/Templates/ItemTemplates.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Cars/Car.h"
#include "game/Gameplay/Cars/CarManager.h"
#include "game/Gameplay/Enemies/EnemyBase.h"
#include "game/Gameplay/Flow/CameraManager.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Gameplay/Guns/Weapon.h"
#include "game/Gameplay/Health/DamageUpgradeManager.h"
#include "game/Gameplay/Health/EnemyHealth.h"
#include "game/Gameplay/Route/PathManager.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/UI/GameStartManager.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"

namespace {
using ItemType = MergeItemData::ItemType;

// Holds a real menu and battle, driven through the input queue, plus a record of three game
// events. Each test begins in the menu and calls Start() to enter the battle; the slot helpers
// work only after that, as they go through the battle's GridManager.
class BattleFlow : public EngineFixture {
protected:
    // Content is registered and both tutorials are marked done before the menu loads, so the scene
    // comes up with its objects known and the save already in that state.
    BattleFlow() {
        content::RegisterAll(engine());
        finished_tutorial::Mark();
        // Levels follow one another here without the second level's shop guide.
        SaveManager::MarkContractTutorialCompleted();
        engine().scenes().LoadNow("Menu");
        Frames(2);
        // The handlers go in after the menu has loaded, so the counts cover what happens from here
        // on. The hint handler keeps the two rectangles and the game time of the latest call.
        MergeableObject::IsSetted.Add(this, [this] { ++isSetted; });
        MergeManager::OnGameStarted.Add(this, [this] { ++gameStarted; });
        MergeManager::OnTutorialStarted.Add(this, [this](eng::RectTransform* car, eng::RectTransform* gun) {
            hint = {car, gun};
            hintAt = eng::Time::time();
        });
    }
    // Returns void because the fatal ASSERT macros need it. The scene name is checked as soon as
    // the tap returns; the two frames after it let the new battle settle before a test looks at
    // it.
    void Start() {
        ASSERT_TRUE(battleplay::TapNamed(engine(), "StartButton"));
        ASSERT_EQ(engine().scenes().current(), "GameScene");
        Frames(2);
    }
    void DrawLoop() { battleplay::DrawOnGround(engine(), battleplay::FieldLoop()); }
    // Slots count from 0, and an empty slot gives null. The pointer is the live item, so comparing
    // two of them tells whether the same object is still there.
    MergeableObject* ItemAt(int slot) { return GridManager::Instance()->Slots()[slot]->CurrentObject(); }
    void Drag(int from, int to) { battleplay::DragSlot(engine(), from, to); }
    // Each call takes a new snapshot of the whole engine and copies out its battle part, so a
    // result kept from before a step doesn't follow later changes. With no battle running the part
    // is absent and an empty value comes back, which is how a test sees that the menu has no
    // phase.
    nlohmann::json Battle() {
        nlohmann::json dump;
        engine().DumpState(dump);
        return dump.value("battle", nlohmann::json{});
    }
    int CountNamed(const std::string& name) {
        int n = 0;
        for (auto& o : engine().objects()) n += o->name() == name && !o->IsDestroyPending();
        return n;
    }

    // These start before the constructor body subscribes. A hintAt of -1 means no hint has come,
    // as game time doesn't run below zero.
    int isSetted = 0, gameStarted = 0;
    std::pair<eng::RectTransform*, eng::RectTransform*> hint{};
    double hintAt = -1;
};

TEST_F(BattleFlow, TheLevelOpensOnTheDrawingViewWithTheBoardHidden) {
    // Cleared to 0 first, so that finding kBattleFrameRate afterwards proves that entering the
    // battle set it.
    eng::Time::SetTargetFrameRate(0);
    Start();
    EXPECT_EQ(eng::Time::targetFrameRate(), CameraManager::kBattleFrameRate);
    ASSERT_NE(PathManager::Instance(), nullptr);
    EXPECT_NE(engine().Find("DrawScreen"), nullptr);
    EXPECT_EQ(engine().Find("Board"), nullptr);
    EXPECT_EQ(engine().Find("MoneyText"), nullptr) << "the battle interface waits for the route";
    EXPECT_EQ(engine().Find("LevelNumber"), nullptr);
    EXPECT_EQ(engine().Find("EnemyHpBars"), nullptr);
    EXPECT_EQ(eng::VirtualCamera::Live()->gameObject()->name(), "DrawCamera");
    nlohmann::json battle = Battle();
    EXPECT_EQ(battle["phase"], "draw");
    EXPECT_EQ(battle["path"]["state"], "ready");
    EXPECT_TRUE(battle["path"]["result"].is_null());
    EXPECT_EQ(battle["path"]["points"], 0);
    // The start circle as the screen shows it, where a script or a finger begins the route.
    const eng::Vec2 base = battleplay::ScreenOf({0, 0, 0});
    // The dump gives screen positions, so the base at the world origin is projected through the
    // camera before comparing, within half a pixel.
    EXPECT_NEAR(battle["path"]["start"][0].get<float>(), base.x, 0.5f);
    EXPECT_NEAR(battle["path"]["start"][1].get<float>(), base.y, 0.5f);
    EXPECT_GT(battle["path"]["startRadius"].get<float>(), 20);
}

TEST_F(BattleFlow, UsingTheRouteOpensTheMergePartAndTheInterfaceInThatFrame) {
    Start();
    DrawLoop();
    ASSERT_NE(engine().Find("CorrectPathScreen"), nullptr);
    nlohmann::json battle = Battle();
    EXPECT_EQ(battle["path"]["state"], "ended");
    EXPECT_EQ(battle["path"]["result"], "correct");
    EXPECT_EQ(battle["path"]["closed"], true);
    EXPECT_GT(battle["path"]["points"].get<int>(), 30);

    // The press and release are injected by hand, with one frame after each, so the checks below
    // look at the state exactly one frame after the release. A helper that ran more frames would
    // hide a late opening.
    eng::GameObject* use = engine().Find("UseRouteButton");
    ASSERT_NE(use, nullptr);
    const eng::Vec2 at = use->GetComponent<eng::RectTransform>()->ScreenRect().center();
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, at);
    Frames(1);
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, at);
    Frames(1);
    // One frame after the tap: the board, the interface and the starting items are there while
    // the camera is still on its way.
    EXPECT_NE(engine().Find("Board"), nullptr);
    EXPECT_NE(engine().Find("MoneyText"), nullptr);
    EXPECT_EQ(engine().Find("LevelNumber")->GetComponent<eng::Text>()->text, "Level 1-1");
    EXPECT_NE(engine().Find("EnemyHpBars"), nullptr) << "the enemy bases' bars in the battle interface";
    EXPECT_EQ(engine().Find("CorrectPathScreen"), nullptr) << "the use control closes its screen";
    // Live() already names the camera being moved to while the brain is still blending towards it,
    // so the two checks hold together. Sixty frames later, one second of game time, the blend must
    // be over.
    EXPECT_EQ(eng::VirtualCamera::Live()->gameObject()->name(), "GameplayCamera");
    auto* brain = engine().FindFirst<eng::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_EQ(gameStarted, 1);
    EXPECT_TRUE(CarManager::Instance()->IsHasPath());
    // The cars drive the route as drawn: the manager must hold as many points as PathManager
    // recorded, with none dropped on the way.
    EXPECT_EQ(CarManager::Instance()->Path().size(), PathManager::Instance()->PointsList().size());
    EXPECT_EQ(Battle()["phase"], "merge");
    Frames(60);
    EXPECT_FALSE(brain->isBlending());
}

TEST_F(BattleFlow, TheMergePhasePutsTheStartingCarAndGunIntoTheFirstSlots) {
    Start();
    DrawLoop();
    // Counting starts again here, so the 2 expected below stands for the starting car and gun
    // alone.
    isSetted = 0;
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    ASSERT_NE(ItemAt(0), nullptr);
    ASSERT_NE(ItemAt(1), nullptr);
    EXPECT_EQ(ItemAt(0)->ItemData()->type, ItemType::Auto);
    EXPECT_EQ(ItemAt(0)->ItemData()->level, 1);
    EXPECT_EQ(ItemAt(1)->ItemData()->type, ItemType::Weapon);
    EXPECT_EQ(ItemAt(1)->ItemData()->level, 1);
    // Slots 2 to 15 are checked one by one, so the board must have at least 16 slots.
    for (int i = 2; i < 16; ++i) EXPECT_EQ(ItemAt(i), nullptr) << "only the starting items, slot " << i;
    EXPECT_EQ(isSetted, 2);
    EXPECT_EQ(gameStarted, 1);
    Frames(10);
    // Compared by address: the hint has to point at the very items in slots 0 and 1, not at others
    // of the same kind.
    EXPECT_EQ(hint.first, ItemAt(0)->GetComponent<eng::RectTransform>());
    EXPECT_EQ(hint.second, ItemAt(1)->GetComponent<eng::RectTransform>());
    EXPECT_GT(hintAt, 0);
    EXPECT_EQ(MergeManager::Instance()->ContractDeals(), 0) << "the gun is still on the board";
}

// The level's tally times the merge phase from the board's opening to the result, and within
// it the seconds in which no slot was free; drops that find no slot are counted as they wait.
TEST_F(BattleFlow, TheTallyTimesTheMergePhaseAndItsFullBoard) {
    Start();
    DrawLoop();
    Frames(30);
    // Thirty frames have passed since the route was drawn, so an exact zero shows that the clock
    // hasn't started, not merely that it is small.
    EXPECT_EQ(Battle()["tally"]["mergeSeconds"], 0.0) << "no merging while the route is drawn";
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    Frames(60);
    nlohmann::json tally = Battle()["tally"];
    // The board opens within the frame of the tap, so a frame or two more than the 60 waited.
    const double open = tally["mergeSeconds"].get<double>();
    // Sixty frames make one second. The margin of 0.1 leaves room for about six extra frames, and
    // the measured value becomes the base for the later comparison, which can then be tighter.
    EXPECT_NEAR(open, 1.0, 0.1);
    EXPECT_EQ(tally["boardFullSeconds"], 0.0);
    // Food until every open slot is taken, and two more that must wait.
    ResourceSpawner* drops = ResourceSpawner::Instance();
    ASSERT_NE(drops, nullptr);
    while (GridManager::Instance()->FreeSlotCount() > 0) drops->SpawnFood({0, 0, 0});
    // No frame runs between filling the last slot and these two drops, so the board is full for
    // the whole of the next 60 frames. That gives boardFullSeconds near 1.0 and two items waiting
    // at most.
    drops->SpawnFood({0, 0, 0});
    drops->SpawnFood({0, 0, 0});
    Frames(60);
    tally = Battle()["tally"];
    // The margin of 0.02 is a little over one frame of 1/60 s, about 0.0167, so an error of two
    // frames would fail.
    EXPECT_NEAR(tally["mergeSeconds"].get<double>(), open + 1.0, 0.02);
    EXPECT_NEAR(tally["boardFullSeconds"].get<double>(), 1.0, 0.02);
    EXPECT_EQ(tally["itemsWaitingMax"], 2);
    // Win() comes straight after the tally was read, with no frame between, so the values 60
    // frames later must be exactly equal. Even one more counted frame would show.
    GameLoopManager::Instance()->Win();
    Frames(60);
    EXPECT_EQ(Battle()["tally"]["mergeSeconds"], tally["mergeSeconds"]) << "the result window is no merging";
    EXPECT_EQ(Battle()["tally"]["boardFullSeconds"], tally["boardFullSeconds"]);
}

TEST_F(BattleFlow, ASecondUseOfTheRouteChangesNothing) {
    Start();
    DrawLoop();
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    // The capture must exist before the call, as it is to hold the line that UsePath() logs.
    eng::LogCapture log;
    // Called directly because the first use has closed the screen with its button, so a second tap
    // could not reach it.
    PathManager::Instance()->UsePath();
    Frames(2);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Info, "PathManager: the route is already in use"));
    EXPECT_EQ(gameStarted, 1);
    // The first use put a car and a gun on the board, so a second handing out would raise this
    // count from 2.
    int items = 0;
    for (auto& slot : GridManager::Instance()->Slots()) items += slot->CurrentObject() != nullptr;
    EXPECT_EQ(items, 2) << "no second free car and gun";
}

TEST_F(BattleFlow, ContractsAreDealtOnceTheStartingGunHasLeftTheBoard) {
    Start();
    DrawLoop();
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    Frames(60);
    MergeManager* merge = MergeManager::Instance();
    // Set up before the drag so that the line logged when the gun leaves the board is in it.
    eng::LogCapture log;
    Drag(1, 0);
    EXPECT_EQ(merge->ContractDeals(), 0) << "the merged gun item counts as present until the frame ends";
    Frames(1);
    EXPECT_EQ(ItemAt(1), nullptr);
    // Two separate waits watch for the gun item to go, and each adds one deal, so the count jumps
    // from 0 to 2 in one frame. The 30 frames that follow show that neither wait fires again.
    EXPECT_EQ(merge->ContractDeals(), 2) << "both waits see the gun item gone, in the frame after it left";
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Car: 0 gun: 0")) << "the gun went into the car";
    Frames(30);
    EXPECT_EQ(merge->ContractDeals(), 2) << "and never again";
}

TEST_F(BattleFlow, TheGunMergedIntoTheCarSendsACarAroundTheRoute) {
    Start();
    DrawLoop();
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    Frames(60);
    EXPECT_TRUE(Battle()["cars"].empty());
    Drag(1, 0);
    nlohmann::json cars = Battle()["cars"];
    ASSERT_EQ(cars.size(), 1u);
    // Index 0 is x and index 2 is z, the two ground axes; the height at index 1 is left out of the
    // check.
    EXPECT_NEAR(cars[0]["position"][0].get<float>(), 0, 0.5f) << "made at the base";
    EXPECT_NEAR(cars[0]["position"][2].get<float>(), 0, 0.5f);
    EXPECT_EQ(cars[0]["screen"].size(), 2u);
    EXPECT_EQ(cars[0]["maxHealth"], content::Tuning().cars[0].health) << "the jeep of the starting car item";
    // Round the loop: the car heads for one route point after another.
    Car* car = engine().FindFirst<Car>();
    ASSERT_NE(car, nullptr);
    // Changes of the target point are counted instead of comparing first and last numbers, because
    // a car on a closed route can come back to a number it had before. The loop covers 600 frames,
    // ten seconds of driving.
    int reached = 0, last = car->CurrentPointNumber();
    for (int f = 0; f < 600; ++f) {
        Frames(1);
        if (car->CurrentPointNumber() != last) ++reached;
        last = car->CurrentPointNumber();
    }
    EXPECT_GT(reached, 10);
    // The distance is taken from the world origin, where the base stands and the car was made, so
    // a car that only turned on the spot would fail here.
    const eng::Vec3 p = car->transform().position();
    EXPECT_GT(eng::Vec3::Distance(p, {0, 0, 0}), 3) << "out on the loop";
}

TEST_F(BattleFlow, CarsCarryRealGunsEachWidenedOnceAndTheStartingCarShootsTheEnemyBase) {
    Start();
    DrawLoop();
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    const float bonus = DamageUpgradeManager::Instance()->PlusRadius();
    // The bonus must be above zero or the range checks would prove nothing: with a bonus of 0,
    // adding it once, twice or not at all gives the same range.
    ASSERT_GT(bonus, 0);
    // The two-gun van with the minigun and the turret: each gun gets the range bonus once.
    CarManager::Instance()->SpawnCar(2, 0, 3);
    Frames(1);
    Car* van = engine().FindFirst<Car>();
    ASSERT_NE(van, nullptr);
    ASSERT_EQ(van->CurrentWeapons().size(), 2u);
    const Weapon* first = van->CurrentWeapons()[0]->GetComponent<Weapon>();
    const Weapon* second = van->CurrentWeapons()[1]->GetComponent<Weapon>();
    ASSERT_TRUE(first && second);
    // A bonus applied twice would give range + 2 * bonus and fail. Both guns are checked because
    // the second could be widened again while the first is right.
    EXPECT_FLOAT_EQ(first->Range(), content::Weapons().minigun.range + bonus);
    EXPECT_FLOAT_EQ(second->Range(), content::Weapons().turret.range + bonus);
    // The van carries guns of its own, so it is removed before the second half. Any damage to the
    // enemy base must then come from the starting car.
    eng::Destroy(van->gameObject());

    // The starting gun merged into the starting car: its loop passes the enemy base in range.
    Drag(1, 0);
    EnemyHealth* enemyBase = engine().FindFirst<EnemyBase>()->GetComponent<EnemyHealth>();
    // This is 1800 frames, thirty seconds of play. Any loss of health is enough for the check; the
    // base need not fall.
    Frames(60 * 30);
    EXPECT_LT(enemyBase->CurrentHealth(), enemyBase->StartHealth());
}

TEST_F(BattleFlow, ABaseLeftWithoutCarsFallsToTheWavesAndTheLoseWindowShowsTheMoneyEarned) {
    Start();
    DrawLoop();
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    // A contract's pay, as the level's earnings; then the enemy base woken and no car sent out.
    GameLoopManager::Instance()->AddOnLevel(35);
    engine().FindFirst<EnemyBase>()->GetComponent<EnemyHealth>()->GetDamage(1);
    // Looks at the phase once per second of game time and stops as soon as the merge phase ends,
    // or after 300 seconds at the latest. The check after it therefore fails both on a win and on
    // a battle that never ended.
    for (int s = 0; s < 300 && Battle()["phase"] == "merge"; ++s) Frames(60);
    ASSERT_EQ(Battle()["phase"], "lost");
    EXPECT_NE(engine().Find("LoseWindow"), nullptr);
    EXPECT_EQ(engine().Find("WinWindow"), nullptr);
    // The window counts its amount up.
    Frames(60);
    // The search goes down from the window itself, step by step, so an object called Amount
    // elsewhere in the interface can't be taken for it.
    eng::Transform* amount = engine().Find("LoseWindow")->transform().Find("Panel")->Find("PointLine")->Find("Amount");
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(amount->gameObject().GetComponent<eng::Text>()->text, "35");
}

TEST_F(BattleFlow, ThePhaseFollowsTheLevelToItsEnd) {
    // Both endings run in one engine: the second round starts from the menu the first one returned
    // to. Its opening check for "draw" thus also shows that the won phase didn't carry over into
    // the next battle.
    for (bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "lost");
        Start();
        EXPECT_EQ(Battle()["phase"], "draw");
        DrawLoop();
        ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
        EXPECT_EQ(Battle()["phase"], "merge");
        if (won)
            GameLoopManager::Instance()->Win();
        else
            GameLoopManager::Instance()->Lose();
        // Read with no frame in between, so the phase has to change within the call to Win() or
        // Lose() itself.
        EXPECT_EQ(Battle()["phase"], won ? "won" : "lost");
        GameLoopManager::Instance()->LoadMenuScene();
        // The change of scene needs frames to take place, so the menu is looked at two frames
        // later.
        Frames(2);
        EXPECT_FALSE(Battle().contains("phase")) << "no battle in the menu";
    }
}

TEST_F(BattleFlow, MergingTheStartingCarAwayDealsNothing) {
    Start();
    DrawLoop();
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    Frames(60);
    // Another car beside the starting one; the starting car merges into it.
    Slot* third = GridManager::Instance()->Slots()[2].Get();
    // The second car is placed by hand: made from the level 1 template under the slot's object,
    // then tied to the slot with SetSlot, so that the slot and the drag can find it.
    eng::GameObject* car = content::ItemTemplates::For(ItemType::Auto, 1).Instantiate(third->gameObject());
    car->GetComponent<MergeableObject>()->SetSlot(third);
    // Kept from before the drag so that the last check can tell the same gun from a new one put in
    // its slot.
    MergeableObject* gun = ItemAt(1);
    ASSERT_NE(gun, nullptr);
    Drag(0, 2);
    // Gives a wrong deal time to show up: in the case where the gun leaves the board, the deals
    // come within a frame.
    Frames(30);
    ASSERT_NE(ItemAt(2), nullptr);
    // Level 1 onto level 1 gives level 2 in the slot dropped on, while the slot dragged from is
    // empty. The starting car is gone but the gun is not, and the deals must stay at 0 as long as
    // the gun is there.
    EXPECT_EQ(ItemAt(2)->ItemData()->level, 2) << "the two cars merged";
    EXPECT_EQ(ItemAt(0), nullptr);
    EXPECT_EQ(MergeManager::Instance()->ContractDeals(), 0);
    EXPECT_EQ(ItemAt(1), gun);
}

// A loop that runs over the enemy base is refused as it touches the base, though it ends where it
// began: the refusal must tell the player to keep to open ground, not only to close the loop.
TEST_F(BattleFlow, ALoopAcrossTheEnemyBaseIsRefusedWithItsCause) {
    Start();
    std::vector<eng::Vec3> loop;
    // Ten points in all: out along x = 0 to z = 26, then back along x = 4 to z = 0, beside the
    // base the route started from.
    for (float z : {2.f, 8.f, 14.f, 20.f, 26.f}) loop.push_back({0, 0, z});
    for (float z : {20.f, 14.f, 8.f, 2.f, 0.f}) loop.push_back({4, 0, z});
    battleplay::DrawOnGround(engine(), loop);
    eng::GameObject* refused = engine().Find("WrongPathScreen");
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(Battle()["path"]["result"], "wrong");
    // Title and hint are joined, so the cause may stand in either of them. The search minds upper
    // and lower case: "ground" must appear in small letters, and "NOT A LOOP" must not appear in
    // capitals.
    std::string shown;
    for (const char* label : {"Title", "Hint"})
        shown += refused->transform().Find(label)->gameObject().GetComponent<eng::Text>()->text + " ";
    EXPECT_NE(shown.find("ground"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("NOT A LOOP"), std::string::npos) << shown;
}

TEST_F(BattleFlow, RedrawFromARefusedRouteDrawsAgain) {
    Start();
    // Open: from the base straight up the field.
    battleplay::DrawOnGround(engine(), {{0, 0, 2}, {0, 0, 6}, {0, 0, 10}, {0, 0, 14}});
    ASSERT_NE(engine().Find("WrongPathScreen"), nullptr);
    EXPECT_EQ(Battle()["path"]["result"], "wrong");
    // The redraw has to close the refusal, show DrawScreen and set the state back to "ready", or
    // the loop drawn next would not be taken as a new route.
    ASSERT_TRUE(battleplay::TapNamed(engine(), "RedrawButton"));
    EXPECT_EQ(engine().Find("WrongPathScreen"), nullptr);
    EXPECT_NE(engine().Find("DrawScreen"), nullptr);
    EXPECT_EQ(Battle()["path"]["state"], "ready");
    DrawLoop();
    EXPECT_EQ(Battle()["path"]["result"], "correct");

    // Too far: the finger goes down across the field.
    ASSERT_TRUE(battleplay::TapNamed(engine(), "RedrawButton"));
    // The finger goes down 20 units up the field from the base at the origin, so the route is
    // refused for where it starts, with its own result instead of "wrong".
    battleplay::DrawOnGround(engine(), {{0, 0, 20}, {3, 0, 20}});
    EXPECT_EQ(Battle()["path"]["result"], "tooFar");
    EXPECT_NE(engine().Find("DrawScreen"), nullptr);
    // The third redraw of the test: it has to work after a wrong route, after a correct one not
    // yet used and after a start too far away.
    ASSERT_TRUE(battleplay::TapNamed(engine(), "RedrawButton"));
    EXPECT_EQ(engine().Find("TooFarPathScreen"), nullptr);
    EXPECT_EQ(Battle()["path"]["state"], "ready");
}
} // namespace
