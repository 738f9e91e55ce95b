#include <nlohmann/json.hpp>

#include "content/Templates/ItemTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Contracts/TaskAvailabilityController.h"
#include "game/Contracts/TaskRequirement.h"
#include "tests/render/BattleRender.h"
#include "tests/support/BattlePlay.h"
#include "tests/support/TapOn.h"

using namespace eng;

namespace {
// Whether the pixel looks like the contract button's dark blue face.
bool IsButtonFace(Color c) {
    return c.b > c.r + 0.1f && c.b > c.g && c.r < 0.3f;
}
} // namespace

// The first level's contract as a player sees it: offered and ready on its button beside the board,
// then handed in, with its minigun standing on the base and the reward on the balance.
TEST_F(BattleRender, AReadyContractIsShownAndItsHandInPutsAGunOnTheBase) {
    EnterFirstLevel();
    if (HasFatalFailure()) return;
    Frames(60);
    battleplay::DragSlot(engine(), 1, 0);
    Frames(30);
    auto* button = engine().FindFirst<TaskAvailabilityController>();
    ASSERT_NE(button, nullptr);
    const TaskRequirement* task = button->CurrentTask();
    ASSERT_NE(task, nullptr);
    for (const auto& need : task->requiredItems)
        for (int i = 0; i < need.count; ++i)
            ASSERT_TRUE(battleplay::PutItem(content::ItemTemplates::For(need.item->type, need.item->level)));
    Frames(30);
    ASSERT_TRUE(button->IsTappable());
    Canvas::ForceUpdateCanvases();
    const Vec2 centre = button->GetComponent<RectTransform>()->ScreenRect().center();

    WorldSnapshot offered = Draw("CONVOY_CONTRACT_OFFER_SHOT");
    EXPECT_TRUE(IsButtonFace(offered.At(static_cast<int>(centre.x) - 60, static_cast<int>(centre.y) + 40)))
        << "the button stands in view beside the board";

    TapOn(*button->gameObject());
    Frames(90);
    Draw("CONVOY_CONTRACT_DONE_SHOT");
    nlohmann::json dump;
    engine().DumpState(dump);
    EXPECT_EQ(dump["battle"]["contracts"]["handedIn"], 1);
    EXPECT_EQ(dump["battle"]["playerBase"]["guns"].size(), 1u);
    EXPECT_EQ(dump["balances"]["money"], button->moneyPlus);
}
