// The interface's flourishes: drawn over the canvases, swelling what they pop, outside the scene.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiEffects.h"
#include "tests/support/UiFixture.h"

namespace {

// The tests look at the draw list, so panels that are measured by width need a colour of their
// own.
class UiEffectsTest : public UiFixture {
protected:
    // Asking for the service is what creates it: UiEffects::Find() returns null until the first
    // call here. A test that needs a run without effects must do its checks before calling this.
    eng::UiEffects& effects() { return engine().Service<eng::UiEffects>(); }
    // The width on screen of the first item drawn for `image`'s colour.
    static float WidthOf(const eng::UiDrawList& list, eng::Color color) {
        // The first match wins, so two items of one colour would hide the second. Corners 0 and 3
        // lie on the same horizontal edge, which makes their difference in x the width.
        for (const eng::UiDrawItem& item : list.items())
            if (item.color == color) return item.corners[3].x - item.corners[0].x;
        // No real width is negative, so a missing item fails the ASSERT_GT on the baseline instead
        // of passing as a size.
        return -1;
    }
};

TEST_F(UiEffectsTest, APopSwellsAnObjectAndItsChildrenAboutItsCentreThenLeavesThemAsTheyWere) {
    eng::Image* item = Panel("Item", {0, 0}, {200, 200});
    item->color = {1, 0, 0, 1};
    eng::Image* badge = Panel("Badge", {60, 60}, {40, 40}, item->gameObject());
    badge->color = {0, 1, 0, 1};
    Frames(1);
    const eng::UiDrawList still = eng::UiDrawList::Collect();
    const float itemWidth = WidthOf(still, item->color), badgeWidth = WidthOf(still, badge->color);
    ASSERT_GT(itemWidth, 0);

    // The list is collected again while the pop is still running. The badge is never popped
    // itself; it has to grow because it is a child of the item.
    effects().Pop(*item->gameObject(), 0.5f, 0.5f);
    Frames(4);
    const eng::UiDrawList swollen = eng::UiDrawList::Collect();
    EXPECT_GT(WidthOf(swollen, item->color), itemWidth * 1.2f);
    EXPECT_GT(WidthOf(swollen, badge->color), badgeWidth * 1.2f);
    // About the item's centre: it stays where it was.
    const auto& c = swollen.items().front().corners;
    // Corners 0 and 2 are opposite each other, so the mean of their x is the centre whatever the
    // size.
    EXPECT_NEAR((c[0].x + c[2].x) / 2, (still.items().front().corners[0].x + still.items().front().corners[2].x) / 2,
                0.01f);
    // What it swells is only drawn: the layout the pointer hits is untouched.
    EXPECT_FLOAT_EQ(item->gameObject()->transform().localScale().x, 1.0f);

    Frames(40);
    EXPECT_EQ(effects().PopCount(), 0u);
    EXPECT_FLOAT_EQ(WidthOf(eng::UiDrawList::Collect(), item->color), itemWidth);
}

TEST_F(UiEffectsTest, BurstsAndFlightsDrawOnTopLandAndGoWithoutTouchingTheSceneOrTheGamesRandomNumbers) {
    Panel("Back", {0, 0}, {400, 400})->color = {0, 0, 1, 1};
    eng::Image* label = Panel("Balance", {200, 800}, {100, 60});
    Frames(1);
    // Counted before any effect plays, so the later comparison shows that flecks and coins are not
    // game objects.
    const size_t objects = engine().objects().size();
    eng::Random::Seed(7);
    const int expected = [] {
        eng::Random::Seed(7);
        return eng::Random::Range(0, 1 << 30);
    }();
    // Working out the expected number used up one draw. Seeding again puts the generator back just
    // before it, so the last Range call gives the same number only if no effect drew in between.
    eng::Random::Seed(7);

    eng::UiEffects::Burst burst;
    burst.at = {270, 480};
    burst.count = 12;
    burst.flash = 100;
    effects().Play(burst);
    int landed = 0;
    eng::UiEffects::Flight flight;
    flight.picture = "\xF0\x9F\xAA\x99";
    flight.from = {270, 480};
    flight.to = {370, 880};
    flight.seconds = 0.3f;
    flight.target = label->gameObject();
    flight.onLanded = [&] { ++landed; };
    effects().Fly(flight);
    Frames(2);

    const eng::UiDrawList list = eng::UiDrawList::Collect();
    // The canvas first, the flourishes after it: a flash, twelve flecks and the flying coin.
    ASSERT_EQ(list.items().size(), 2u + 1 + 12 + 1);
    EXPECT_EQ(list.items().back().content, flight.picture);
    EXPECT_EQ(engine().objects().size(), objects);

    // The three effects end at different times: by now the flight is over and has called onLanded
    // once, while the pop it started on its target is still running.
    Frames(20);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(effects().FlightCount(), 0u);
    EXPECT_EQ(effects().PopCount(), 1u) << "the balance pops as the coin lands";
    Frames(60);
    EXPECT_EQ(effects().ParticleCount(), 0u);
    EXPECT_EQ(eng::UiDrawList::Collect().items().size(), 2u);
    EXPECT_EQ(eng::Random::Range(0, 1 << 30), expected) << "the effects drew from the game's generator";

    // The "played" numbers are totals that stay after the effects have gone, while "particles"
    // counts those alive now and is back to 0.
    nlohmann::json dump = nlohmann::json::object();
    engine().DumpState(dump);
    EXPECT_EQ(dump["uiEffects"]["played"]["bursts"], 1);
    EXPECT_EQ(dump["uiEffects"]["played"]["flights"], 1);
    EXPECT_EQ(dump["uiEffects"]["played"]["landed"], 1);
    EXPECT_EQ(dump["uiEffects"]["particles"], 0);
}

// Neither Find nor DumpState may create the service, so both are tried before effects() is first
// called.
TEST_F(UiEffectsTest, ARunWithoutEffectsHasNoneAndANewSceneStartsClean) {
    EXPECT_EQ(eng::UiEffects::Find(), nullptr);
    nlohmann::json dump = nlohmann::json::object();
    engine().DumpState(dump);
    EXPECT_FALSE(dump.contains("uiEffects"));
    eng::UiEffects::Burst burst;
    effects().Play(burst);
    EXPECT_EQ(eng::UiEffects::Find(), &effects());
    EXPECT_GT(effects().ParticleCount(), 0u);
    // Called directly, with no scene load and no frame run, so the particles must go within the
    // call itself.
    effects().OnSceneUnload();
    EXPECT_EQ(effects().ParticleCount(), 0u);
}

} // namespace
