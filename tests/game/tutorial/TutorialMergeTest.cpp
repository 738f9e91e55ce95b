// The merge hint over the board: the arrows between the starting items, following them, and
// going away when a gun is merged into a car or an item of the pair is gone.
#include "game/Tutorial/TutorialMerge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Merge/MergeManager.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "tests/game/merge/MergeBoardFixture.h"

namespace {

// The board starts with a level 1 car in slot 0 and a level 1 gun in slot 1. The tests raise the
// opening event themselves and then move, merge or destroy one of the two.
class TutorialMergeTest : public MergeBoardFixture {
protected:
    TutorialMergeTest() {
        BuildBoard();
        car = Put(ItemType::Auto, 1, 0);
        gun = Put(ItemType::Weapon, 1, 1);
        picture = Panel("Picture", {0, 800}, {600, 100});
        arrow1 = Rect("Arrow1", {}, {60, 60})->gameObject();
        arrow2 = Rect("Arrow2", {}, {60, 60})->gameObject();
        hint = eng::GameObject::Create("Hint")->AddComponent<TutorialMerge>([&](TutorialMerge& m) {
            m.image = picture;
            m.arrow1 = arrow1;
            m.arrow2 = arrow2;
        });
        Frames(1);
    }
    // The car goes first, so arrow1 begins above the car and arrow2 above the gun.
    void Open() {
        MergeManager::OnTutorialStarted.Raise(car->GetComponent<eng::RectTransform>(),
                                              gun->GetComponent<eng::RectTransform>());
    }
    // An arrow's target is 100 units above its item, worked out afresh at each call, so it follows
    // an item that was dragged.
    eng::Vec3 Above(const MergeableObject* item) { return item->transform().position() + eng::Vec3{0, 100, 0}; }
    bool Shown() const { return picture->gameObject()->activeSelf() && arrow1->activeSelf() && arrow2->activeSelf(); }
    // Not the opposite of Shown: each asks for all three objects, so a hint that is only partly
    // hidden fails both.
    bool Hidden() const {
        return !picture->gameObject()->activeSelf() && !arrow1->activeSelf() && !arrow2->activeSelf();
    }

    MergeableObject* car = nullptr;
    MergeableObject* gun = nullptr;
    eng::Image* picture = nullptr;
    eng::GameObject* arrow1 = nullptr;
    eng::GameObject* arrow2 = nullptr;
    eng::Ref<TutorialMerge> hint;
};

TEST_F(TutorialMergeTest, TheArrowsTravelAboveTheItemsAndFollowAMovedOne) {
    eng::LogCapture log;
    Open();
    // The message is logged once, at error level, and the hint must still open and animate after
    // it.
    EXPECT_EQ(log.Count("Arrow Anim"), 1u);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "Arrow Anim"));
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(hint->isAnimating);
    // A leg takes about 36 frames: at 37 each arrow is above its own item, and 36 frames later
    // arrow1 is above the gun.
    Frames(37);
    EXPECT_NEAR(arrow1->transform().position().x, Above(car).x, 0.5f) << "first to its start item";
    EXPECT_NEAR(arrow2->transform().position().x, Above(gun).x, 0.5f);
    Frames(36);
    EXPECT_NEAR(arrow1->transform().position().x, Above(gun).x, 0.5f) << "then to the other";
    Drag(0, 6);
    Settle();
    ASSERT_EQ(ItemAt(6), car);
    // The leg under way may still aim at the old place, so it is left to run out. The arrow
    // touches the car only at one end of its path, so the loop then looks at each frame; two legs
    // of about 36 fit in its 80.
    Frames(80);
    bool reached = false;
    for (int i = 0; i < 80 && !reached; ++i, Frames(1))
        reached = std::abs(arrow1->transform().position().x - Above(car).x) < 0.5f &&
                  std::abs(arrow1->transform().position().y - Above(car).y) < 0.5f;
    EXPECT_TRUE(reached) << "a journey aims where the item stands now";
}

TEST_F(TutorialMergeTest, AGunMergedIntoACarHidesTheHintInThatFrameAndFadesItsGroups) {
    Open();
    Frames(10);
    DragTo(1, Center(0));
    // The test runs no frame of its own between the drop and this check, so hiding cannot wait for
    // the fade.
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(hint->isAnimating);
    // The objects are already inactive here, yet the alpha of their groups must still reach 0.
    Frames(31);
    EXPECT_FLOAT_EQ(picture->GetComponent<eng::CanvasGroup>()->alpha(), 0);
    EXPECT_FLOAT_EQ(arrow1->GetComponent<eng::CanvasGroup>()->alpha(), 0);
}

TEST_F(TutorialMergeTest, AnItemOfThePairThatGoesStopsAndHidesTheArrows) {
    // A second car of the same level lets the starting car merge away without the gun, which is
    // another way to end the hint than the gun's merge.
    Put(ItemType::Auto, 1, 4);
    Open();
    Frames(10);
    Drag(0, 4);
    Frames(1);
    EXPECT_FALSE(hint->isAnimating) << "the starting car went into the other car";
    EXPECT_TRUE(Hidden());
    // An animation left running would have had time to show the arrows again.
    Frames(60);
    EXPECT_TRUE(Hidden());
}

TEST_F(TutorialMergeTest, AnOpeningWithAnItemAlreadyGoneShowsNoHint) {
    // The frame lets the destruction take effect before the event is raised with null in the gun's
    // place.
    eng::Destroy(gun->gameObject());
    Frames(1);
    MergeManager::OnTutorialStarted.Raise(car->GetComponent<eng::RectTransform>(), nullptr);
    EXPECT_FALSE(hint->isAnimating);
    EXPECT_TRUE(Hidden());
}

} // namespace
