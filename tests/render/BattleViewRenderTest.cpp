// The player's base, its bar and the route's near end in view on a portrait and a landscape
// screen, with the board full and items waiting: nothing of the interface lies over them, by
// the dump's screen rectangles, and the picture shows the base's blue where the dump puts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Templates/ItemTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/Merge/MergeItemData.h"
#include "tests/render/BattleRender.h"
#include "tests/support/BattlePlay.h"

namespace {

struct Shape {
    int width, height;
    const char* shotEnv;
};

struct Box {
    float x, y, w, h;
    static Box Of(const nlohmann::json& r) {
        return {r[0].get<float>(), r[1].get<float>(), r[2].get<float>(), r[3].get<float>()};
    }
    bool Overlaps(const Box& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
    bool Holds(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

std::string Describe(const Box& b) {
    return "[" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.w) + ", " +
           std::to_string(b.h) + "]";
}

class BattleViewRender : public BattleRender, public ::testing::WithParamInterface<Shape> {
protected:
    BattleViewRender() {
        width_ = GetParam().width;
        height_ = GetParam().height;
    }
    nlohmann::json Dump() {
        nlohmann::json dump = nlohmann::json::object();
        engine().DumpState(dump, eng::DumpDetail::NamesAndPositions);
        return dump;
    }
    // What the interface draws over the battlefield's lower part: the board, its foot and
    // column, the contract buttons, the items that wait or fly.
    std::vector<std::pair<std::string, Box>> Covers(const nlohmann::json& dump) {
        std::vector<std::pair<std::string, Box>> out;
        eng::Canvas::ForceUpdateCanvases();
        for (const char* name : {"Board", "BoardFoot", "WaitingColumn"})
            if (eng::GameObject* o = engine().Find(name))
                out.emplace_back(name, Box::Of(ScreenRectJson(*o->GetComponent<eng::RectTransform>())));
        for (const auto& button : dump["battle"]["contracts"]["buttons"])
            out.emplace_back("contract " + button["title"].dump(), Box::Of(button["rect"]));
        for (const auto& item : dump["board"]["waiting"]["items"])
            out.emplace_back("waiting " + item["name"].get<std::string>(), Box::Of(item["rect"]));
        return out;
    }
};

TEST_P(BattleViewRender, TheBaseItsBarAndTheRoutesNearEndStayInViewWithTheBoardFullAndItemsWaiting) {
    EnterFirstLevel();
    while (battleplay::PutItem(content::ItemTemplates::For(MergeItemData::ItemType::Food, 1))) {}
    for (int i = 0; i < 4; ++i) ResourceSpawner::Instance()->SpawnFood({0, 0, 14});
    // The camera's blend to the battle view and the drops' flights are over.
    Frames(150);
    const nlohmann::json dump = Dump();
    ASSERT_EQ(dump["board"]["waiting"]["count"], 4);
    ASSERT_TRUE(dump["battle"]["playerBase"].contains("screenRect"));
    const Box base = Box::Of(dump["battle"]["playerBase"]["screenRect"]);
    const Box bar = Box::Of(dump["battle"]["baseBar"]["rect"]);
    const float startX = dump["battle"]["path"]["start"][0].get<float>();
    const float startY = dump["battle"]["path"]["start"][1].get<float>();
    // The play area: the whole height, the 9:16 strip of the width.
    const float areaWidth = static_cast<float>(height_) * 9 / 16;
    const Box area{(static_cast<float>(width_) - areaWidth) / 2, 0, areaWidth, static_cast<float>(height_)};
    for (const Box& b : {base, bar}) {
        EXPECT_GE(b.x, area.x);
        EXPECT_LE(b.x + b.w, area.x + area.w);
        EXPECT_GE(b.y, 0);
        EXPECT_LE(b.y + b.h, area.h);
    }
    for (const auto& [name, cover] : Covers(dump)) {
        EXPECT_FALSE(cover.Overlaps(base)) << name << " " << Describe(cover) << " covers the base " << Describe(base);
        EXPECT_FALSE(cover.Overlaps(bar)) << name << " covers the header's base bar";
        EXPECT_FALSE(cover.Holds(startX, startY)) << name << " covers the route's near end";
    }
    // The picture agrees: the base's rectangle shows the player's blue (its walls; the roof is
    // white), and the header bar's fill is blue too.
    const eng::WorldSnapshot shot = Draw(GetParam().shotEnv);
    auto blueShare = [&](const Box& b) {
        int blue = 0, all = 0;
        for (int y = static_cast<int>(b.y); y < static_cast<int>(b.y + b.h); ++y)
            for (int x = static_cast<int>(b.x); x < static_cast<int>(b.x + b.w); ++x, ++all) {
                const eng::Color c = shot.At(x, y);
                if (c.b > c.r + 0.25f && c.b > c.g) ++blue;
            }
        return all ? static_cast<float>(blue) / static_cast<float>(all) : 0.0f;
    };
    EXPECT_GT(blueShare(base), 0.15f) << "the base is not seen at " << Describe(base);
    EXPECT_GT(blueShare(bar), 0.3f) << "the header bar is not seen at " << Describe(bar);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleViewRender,
                         ::testing::Values(Shape{540, 960, "CONVOY_BATTLE_VIEW_PORTRAIT_SHOT"},
                                           Shape{1280, 720, "CONVOY_BATTLE_VIEW_LANDSCAPE_SHOT"}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

} // namespace
