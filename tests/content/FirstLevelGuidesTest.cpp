// The first level's guidance on the real battle scene: the route markers and the walking hand,
// the judge of the drawn route, and the arrows between the starting items.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "content/Readers/FieldDesign.h"
#include "content/Readers/TutorialDesign.h"
#include "content/Readers/Worlds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Route/PathManager.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/MergeItemData.h"
#include "game/Merge/MergeManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/Tutorial/TutorialMerge.h"
#include "game/Tutorial/TutorialPathShow.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FinishedTutorial.h"

namespace {
// The guides' expected numbers come from this field, so the tests follow the data when markers are
// added or moved.
const content::FieldDesign& FirstField() {
    return content::FieldNamed(content::WorldDesigns().front().levels.front().name);
}
using ItemType = MergeItemData::ItemType;

class FirstLevelGuides : public EngineFixture {
protected:
    FirstLevelGuides() {
        content::RegisterAll(engine());
        finished_tutorial::Mark();
    }
    // Puts the level and the contract tutorial's mark in the save before the menu loads, then
    // starts the battle through the menu's own button. The index counts from 0, so 1 is the second
    // level.
    void StartLevel(int levelIndex = 0) {
        SaveManager::SaveData().levelIndex = levelIndex;
        SaveManager::MarkContractTutorialCompleted();
        engine().scenes().LoadNow("Menu");
        Frames(2);
        ASSERT_TRUE(battleplay::TapNamed(engine(), "StartButton"));
        ASSERT_EQ(engine().scenes().current(), "GameScene");
        // The camera settles on the drawing view.
        Frames(60);
    }
    // A snapshot of this moment. Path and Hand each take a new one, so a test has to ask again
    // after running frames; a value it kept doesn't change.
    nlohmann::json Dump() {
        nlohmann::json dump;
        engine().DumpState(dump);
        return dump;
    }
    // Indexing a temporary, non-const dump gives null for a missing key instead of throwing, so a
    // level without guides yields null here.
    nlohmann::json Path() { return Dump()["tutorial"]["path"]; }
    nlohmann::json Hand() { return Dump()["tutorial"]["pathHand"]; }
    int Untouched() {
        int n = 0;
        // Kept in a named variable because a range-for over Path()["markers"] would walk a part of
        // a temporary that is already gone.
        const nlohmann::json path = Path();
        for (const auto& m : path["markers"]) n += !m["touched"].get<bool>();
        return n;
    }
    // Counts as hidden when the object isn't found, and also when it is on itself but a parent is
    // off.
    bool Shown(const char* name) {
        const eng::GameObject* o = engine().Find(name);
        return o && o->activeInHierarchy();
    }
    // The loop drawn, the finger held still `holdFrames` frames at its end before it lifts.
    void DrawHolding(const std::vector<eng::Vec3>& loop, int holdFrames) {
        // ScreenOf turns a ground point into a screen point, so the view must have settled first,
        // which is why StartLevel runs its 60 frames.
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, battleplay::ScreenOf(loop.front()));
        Frames(1);
        // Starts at 1 because the press has used the first point. One frame for each move lets the
        // game see every point: a loop of 25 points takes 24 frames to draw.
        for (size_t i = 1; i < loop.size(); ++i) {
            eng::Input::InjectPointer(eng::InputEvent::Type::PointerMove, battleplay::ScreenOf(loop[i]));
            Frames(1);
        }
        Frames(holdFrames);
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, battleplay::ScreenOf(loop.back()));
        Frames(1);
    }
    // A small loop by the base that reaches none of the markers.
    static std::vector<eng::Vec3> ShortLoop() {
        std::vector<eng::Vec3> loop;
        for (int i = 0; i <= 24; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 24;
            // An oval 6 wide and 4 deep around (0, 4). It starts at (0, 2), passes (3, 4) at i = 6
            // and (0, 6) at i = 12, and i = 24 brings it back to the start, so the loop is closed.
            loop.push_back({3 * std::sin(a), 0, 4 - 2 * std::cos(a)});
        }
        return loop;
    }
};

TEST_F(FirstLevelGuides, TheFirstLevelShowsTheMarkersAndTheWalkingHandUntilTheFingerGoesDown) {
    StartLevel();
    const size_t markers = FirstField().hint.markers.size();
    ASSERT_EQ(Path()["markers"].size(), markers);
    EXPECT_EQ(Untouched(), static_cast<int>(markers));
    const nlohmann::json path = Path();
    for (const auto& m : path["markers"]) EXPECT_TRUE(m["screen"].is_array()) << "on the drawing view";
    nlohmann::json hand = Hand();
    EXPECT_TRUE(hand["walking"]);
    // Must hold before the coordinates are read below, as a hidden hand has null here.
    ASSERT_TRUE(hand["screen"].is_array());
    // Near the first guide point by the base, as the drawing view shows it.
    EXPECT_GT(hand["screen"][0].get<float>(), 0);
    EXPECT_LT(hand["screen"][0].get<float>(), 540);
    EXPECT_GT(hand["screen"][1].get<float>(), 0);
    EXPECT_LT(hand["screen"][1].get<float>(), 960);

    // Only a press, with no move after it: touching the ground is enough to stop the hand and hide
    // it.
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, battleplay::ScreenOf({0, 0, 3}));
    Frames(2);
    hand = Hand();
    EXPECT_TRUE(hand["stopped"]);
    EXPECT_FALSE(hand["walking"]);
    EXPECT_TRUE(hand["screen"].is_null()) << "hidden";
}

TEST_F(FirstLevelGuides, LaterLevelsHaveNoGuides) {
    StartLevel(1);
    EXPECT_FALSE(Dump().contains("tutorial"));
}

TEST_F(FirstLevelGuides, AMarkerCrossedJustBeforeTheFingerLiftsCounts) {
    StartLevel();
    // The loop's last marker is crossed some 7 frames before the loop's end; the finger then rests
    // 6 frames: it lifts about 0.2 s after touching it, while its vanishing takes 0.5 s.
    DrawHolding(battleplay::FieldLoop(), 6);
    Frames(2);
    EXPECT_EQ(Untouched(), 0);
    EXPECT_EQ(Path()["refused"], 0);
    EXPECT_TRUE(Shown("CorrectPathScreen")) << "the route stands";
    EXPECT_FALSE(Shown("WrongPathScreen"));
    // A full second, longer than the markers take to vanish, so a late second judgement would show
    // in the count. `touched` is set at the crossing, while `shown` falls only once the marker has
    // gone.
    Frames(60);
    EXPECT_EQ(Path()["refused"], 0) << "an accepted route is judged once";
    const nlohmann::json path = Path();
    for (const auto& m : path["markers"]) EXPECT_FALSE(m["shown"]) << "every marker has gone";
}

TEST_F(FirstLevelGuides, AClosedRouteThatMissesMarkersIsRefusedOnceAndTheHintStartsAgain) {
    StartLevel();
    DrawHolding(ShortLoop(), 0);
    Frames(2);
    // Two judges are at work: the drawing accepts any proper loop and its result stays Correct,
    // while the guidance refuses the same loop for its markers and swaps the screens.
    EXPECT_EQ(PathManager::Instance()->LastResult(), PathManager::Result::Correct) << "a loop by the drawing's rules";
    EXPECT_EQ(Path()["refused"], 1);
    EXPECT_TRUE(Shown("WrongPathScreen"));
    EXPECT_FALSE(Shown("CorrectPathScreen"));
    EXPECT_EQ(Untouched(), static_cast<int>(FirstField().hint.markers.size()));
    nlohmann::json hand = Hand();
    EXPECT_TRUE(hand["walking"]);
    EXPECT_EQ(hand["index"], 0);
    // Two more seconds on the refusal screen must not raise the count.
    Frames(120);
    EXPECT_EQ(Path()["refused"], 1) << "judged once";

    ASSERT_TRUE(battleplay::TapNamed(engine(), "RedrawButton"));
    DrawHolding(battleplay::FieldLoop(), 0);
    Frames(2);
    EXPECT_TRUE(Shown("CorrectPathScreen"));
    // The count runs on through redraws: it still holds the first refusal, and the accepted route
    // adds nothing.
    EXPECT_EQ(Path()["refused"], 1);
}

TEST_F(FirstLevelGuides, RedrawAfterAnAcceptedRouteShowsTheMarkersAndWalksTheHandAgain) {
    StartLevel();
    const int markers = static_cast<int>(FirstField().hint.markers.size());
    DrawHolding(battleplay::FieldLoop(), 6);
    // Each touched marker spins half a second, then goes.
    Frames(40);
    // These three ASSERTs fix the starting state. Without an accepted route, touched markers and a
    // stopped hand, the checks after the redraw would prove nothing.
    ASSERT_TRUE(Shown("CorrectPathScreen"));
    ASSERT_EQ(Untouched(), 0);
    ASSERT_TRUE(Hand()["stopped"]);

    ASSERT_TRUE(battleplay::TapNamed(engine(), "RedrawButton"));
    Frames(2);
    EXPECT_EQ(Untouched(), markers);
    const nlohmann::json path = Path();
    for (const auto& m : path["markers"]) EXPECT_TRUE(m["shown"]) << "every marker is back";
    const nlohmann::json hand = Hand();
    EXPECT_TRUE(hand["walking"]);
    EXPECT_FALSE(hand["stopped"]);
    EXPECT_TRUE(hand["screen"].is_array()) << "shown";

    // The next route is judged as the first was: one that misses the markers is refused.
    DrawHolding(ShortLoop(), 0);
    Frames(2);
    // Exactly 1: the accepted route before the redraw wasn't counted, and this one is judged
    // afresh.
    EXPECT_EQ(Path()["refused"], 1);
    EXPECT_TRUE(Shown("WrongPathScreen"));
}

// The refusal screen says why: a loop that missed the markers is told to pass over them, and a
// route the drawing refuses afterwards gets the drawing's own reason back.
TEST_F(FirstLevelGuides, TheRefusalScreenNamesTheMissedMarkersOnlyWhenTheyWereTheCause) {
    StartLevel();
    // Looks the line up anew on each call, so it gives the text as it is now. A missing screen or
    // line gives "<no hint>" instead of a null access.
    auto hint = [&] {
        const eng::GameObject* screen = engine().Find("WrongPathScreen");
        const eng::Transform* line = screen ? screen->transform().Find("Hint") : nullptr;
        return line ? line->gameObject().GetComponent<eng::Text>()->text : std::string("<no hint>");
    };
    std::vector<eng::Vec3> open;
    // Thirteen points straight out from z = 3 to z = 15, never turning back, so the drawing itself
    // refuses the route as unclosed.
    for (int i = 0; i <= 12; ++i) open.push_back({0, 0, 3.0f + i});
    DrawHolding(open, 0);
    Frames(2);
    ASSERT_TRUE(Shown("WrongPathScreen"));
    // The drawing's reason is taken from the screen, not written out here, so its wording can
    // change without breaking the test.
    const std::string drawingsOwn = hint();

    ASSERT_TRUE(battleplay::TapNamed(engine(), "RedrawButton"));
    DrawHolding(ShortLoop(), 0);
    Frames(2);
    ASSERT_EQ(Path()["refused"], 1);
    ASSERT_TRUE(Shown("WrongPathScreen"));
    EXPECT_NE(hint().find("marker"), std::string::npos) << hint();

    ASSERT_TRUE(battleplay::TapNamed(engine(), "RedrawButton"));
    // The same open line as the first time, after a refusal for markers: the text must match the
    // first one exactly, which shows that the marker message doesn't linger.
    DrawHolding(open, 0);
    Frames(2);
    ASSERT_TRUE(Shown("WrongPathScreen"));
    EXPECT_EQ(Path()["refused"], 1);
    EXPECT_EQ(hint(), drawingsOwn);
}

TEST_F(FirstLevelGuides, AnUnclosedRouteKeepsItsOwnRefusal) {
    StartLevel();
    std::vector<eng::Vec3> open;
    for (int i = 0; i <= 12; ++i) open.push_back({0, 0, 3.0f + i});
    DrawHolding(open, 0);
    Frames(2);
    EXPECT_EQ(PathManager::Instance()->LastResult(), PathManager::Result::Wrong);
    // The count covers only the guidance's own refusals, so a route the drawing turned down leaves
    // it at 0.
    EXPECT_EQ(Path()["refused"], 0) << "the drawing refused it already";
    EXPECT_TRUE(Shown("WrongPathScreen"));
}

TEST_F(FirstLevelGuides, TheHandWalksTheGuidePointsInOrderAgainAndAgain) {
    StartLevel();
    const auto& design = content::TutorialDesign::Loaded().path;
    // Frames for one move and one wait at 60 a second; adding 0.5 before the cast rounds to the
    // nearest whole frame. A move of 0.5 s and a wait of 0.25 s would give 45.5, cut to 45.
    const int perPoint = static_cast<int>((design.handMoveSeconds + design.handWaitSeconds) * 60 + 0.5f);
    // The first index is read before any waiting, so four more readings make five. The expected 0,
    // 1, 2, 3, 0 holds only while the first level has four guide points.
    std::vector<int> visited{Hand()["index"].get<int>()};
    for (int i = 0; i < 4; ++i) {
        Frames(perPoint);
        visited.push_back(Hand()["index"]);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 0}));
}

TEST_F(FirstLevelGuides, TheMergeHintStartsATenthOfASecondAfterTheOpeningAndAGunMergeHidesIt) {
    StartLevel();
    eng::LogCapture log;
    // -1 means the event hasn't fired. The ASSERT below catches a missing opening, and a missing
    // hint makes the difference negative and fails the comparison.
    float openedAt = -1, hintAt = -1;
    MergeManager::OnGameStarted.Add(this, [&] { openedAt = eng::Time::time(); });
    MergeManager::OnTutorialStarted.Add(this,
                                        [&](eng::RectTransform*, eng::RectTransform*) { hintAt = eng::Time::time(); });
    battleplay::DrawOnGround(engine(), battleplay::FieldLoop());
    ASSERT_TRUE(battleplay::TapNamed(engine(), "UseRouteButton"));
    Frames(120);
    ASSERT_GE(openedAt, 0);
    // Events land on whole frames, so the delay may be off by one, about 0.017 s. The margin of a
    // frame and a half, 0.025 s, allows that but not two frames.
    EXPECT_NEAR(hintAt - openedAt, 0.1f, 1.5f / 60);
    int arrowLines = 0;
    for (const eng::LogLine& line : log.lines())
        arrowLines += line.level == eng::LogLevel::Error && line.text == "Arrow Anim";
    EXPECT_EQ(arrowLines, 1);
    nlohmann::json hint = Dump()["tutorial"]["mergeHint"];
    EXPECT_TRUE(hint["isAnimating"]);
    EXPECT_TRUE(hint["shown"]);

    // The starting car in the first free slot, the gun in the next.
    const auto& slots = GridManager::Instance()->Slots();
    ASSERT_EQ(slots[0]->CurrentObject()->ItemData()->type, ItemType::Auto);
    const eng::Vec2 car = slots[0]->rectTransform()->ScreenRect().center();
    const eng::Vec2 gun = slots[1]->rectTransform()->ScreenRect().center();
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, gun);
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        // Four moves, a quarter of the way each, ending on the car's centre. Dividing by 4.0f
        // matters: with whole numbers i / 4 would be 0 until the last step.
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerMove, gun + (car - gun) * (i / 4.0f));
        Frames(1);
    }
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, car);
    // Just one frame after the release, so the hint has to go with the merge itself and not after
    // some delay.
    Frames(1);
    hint = Dump()["tutorial"]["mergeHint"];
    EXPECT_FALSE(hint["isAnimating"]) << "in the frame of the merge";
    EXPECT_FALSE(hint["shown"]);
}

} // namespace
