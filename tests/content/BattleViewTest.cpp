// What a player sees of the battle and its end: the base's bar in the header with its warning,
// the items waiting beside the board, the levels on the contracts, and result windows that stop
// the battle, take no tap begun before them and count the level's pay up to what it was in the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "content/Templates/ItemTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Contracts/Spells/DinnerTime.h"
#include "game/Contracts/TaskAvailabilityController.h"
#include "game/Gameplay/Flow/GameLoopManager.h"
#include "game/Gameplay/Flow/ResourceSpawner.h"
#include "game/Gameplay/Health/PlayerHealth.h"
#include "game/Merge/GridManager.h"
#include "game/Merge/ItemTier.h"
#include "game/Merge/MergeableObject.h"
#include "game/Merge/Slot.h"
#include "game/UI/PlayerBaseHeaderBar.h"
#include "tests/content/ContractScene.h"
#include "tests/support/BattlePlay.h"

namespace {

using eng::InputEvent;

class BattleViewTest : public ContractScene {
protected:
    nlohmann::json Dump() {
        nlohmann::json dump = nlohmann::json::object();
        engine().DumpState(dump, eng::DumpDetail::NamesAndPositions);
        return dump;
    }
    PlayerHealth* Base() {
        for (PlayerHealth* h : engine().FindAll<PlayerHealth>())
            if (h->PLayerType() == PLayerType::Base) return h;
        return nullptr;
    }
    static eng::Vec2 Centre(const eng::GameObject& control) {
        eng::Canvas::ForceUpdateCanvases();
        return control.GetComponent<eng::RectTransform>()->ScreenRect().center();
    }
    // The active object of that name under the open result window.
    eng::GameObject* Control(const char* window, const char* name) {
        eng::GameObject* w = engine().Find(window);
        if (!w) return nullptr;
        for (eng::GameObject* o = nullptr; const auto& object : engine().objects()) {
            o = object.get();
            if (o->name() != name || !o->activeInHierarchy()) continue;
            for (const eng::Transform* t = &o->transform(); t; t = t->parent())
                if (&t->gameObject() == w) return o;
        }
        return nullptr;
    }
    void FillBoard() {
        while (battleplay::PutItem(content::ItemTemplates::For(ItemType::Food, 1))) {}
        Frames(30);
    }
    // The contract on the first button, added to its offers first when the level does not deal it there.
    TaskAvailabilityController* Offer(const TaskRequirement& task) {
        Frames(30);
        engine().FindAll<TaskAvailabilityController>().front()->AddTask(&task);
        return OfferOnFirstButton(task);
    }
    // A press at `pressAt` frames from the win (negative: before it) on the board or on MENU,
    // let go on MENU at `releaseAt`: the window stays; a fresh tap later goes to the menu.
    void ExpectNoTap(int pressAt, int releaseAt) {
        GameLoopManager* loop = GameLoopManager::Instance();
        eng::GameObject* board = engine().Find("Board");
        int frame = std::min(pressAt, 0);
        auto until = [&](int f) {
            if (f > frame) Frames(f - frame);
            frame = std::max(frame, f);
        };
        if (pressAt < 0) Press(Centre(*board));
        until(0);
        loop->Win();
        Frames(1);
        eng::GameObject* menu = Control("WinWindow", "MenuButton");
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(Dump()["battle"]["resultWindow"]["inputLocked"].get<bool>());
        until(pressAt);
        if (pressAt >= 0) Press(Centre(*menu));
        until(releaseAt);
        Release(Centre(*menu));
        Frames(5);
        EXPECT_EQ(engine().scenes().current(), "GameScene") << "a press begun at frame " << pressAt << " tapped MENU";
        Frames(40);
        ASSERT_FALSE(Dump()["battle"]["resultWindow"]["inputLocked"].get<bool>());
        battleplay::Tap(engine(), *menu);
        Frames(3);
        EXPECT_EQ(engine().scenes().current(), "Menu");
        EXPECT_EQ(eng::Time::timeScale(), 1) << "the menu has its clock back";
    }
    void Press(eng::Vec2 at) { eng::Input::InjectPointer(InputEvent::Type::PointerDown, at); }
    void Release(eng::Vec2 at) {
        eng::Input::InjectPointer(InputEvent::Type::PointerMove, at);
        eng::Input::InjectPointer(InputEvent::Type::PointerUp, at);
    }
};

TEST_F(BattleViewTest, ContractIconsShowTheLevelOnItsColourAndACountApart) {
    // Ultra Bumper asks for a level-2 scrap and a level-1 tyre; Barbed Wire for two level-1 scraps.
    const std::map<std::string, std::vector<std::pair<std::string, std::string>>> cases = {
        {"Ultra Bumper", {{"2", ""}, {"1", ""}}}, {"Barbed Wire", {{"1", "\u00D72"}}}};
    for (const auto& [title, expected] : cases) {
        SCOPED_TRACE(title);
        const TaskRequirement* task = Titled(title);
        ASSERT_NE(task, nullptr);
        ASSERT_NE(Offer(*task), nullptr);
        const nlohmann::json button = Dump()["battle"]["contracts"]["buttons"][0];
        ASSERT_EQ(button["title"], title);
        ASSERT_EQ(button["shown"].size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(button["shown"][i]["level"], expected[i].first);
            EXPECT_EQ(button["shown"][i]["count"], expected[i].second);
            EXPECT_EQ(button["shown"][i]["badge"], ItemTier::Hex(std::stoi(expected[i].first)));
        }
    }
}

TEST_F(BattleViewTest, EveryLevelHasItsOwnBadgeOnTheBoardAndInFlight) {
    std::map<std::string, int> seen;
    for (int level = 1; level <= 5; ++level) {
        eng::GameObject* item = content::ItemTemplates::For(ItemType::Metal, level).Instantiate(nullptr);
        const auto* badge = item->transform().Find("LevelBadge")->gameObject().GetComponent<eng::Image>();
        const auto* number = item->transform().Find("Level")->gameObject().GetComponent<eng::Text>();
        EXPECT_EQ(number->text, std::to_string(level));
        EXPECT_EQ(ItemTier::Hex(badge->color), ItemTier::Hex(level));
        ++seen[ItemTier::Hex(level)];
    }
    EXPECT_EQ(seen.size(), 5u) << "two levels share a colour";
    // A merge raises the level in place: the badge follows the number.
    Put(ItemType::Metal, 1);
    Put(ItemType::Metal, 1);
    GridManager* grid = GridManager::Instance();
    int a = -1, b = -1;
    for (int i = 0; i < static_cast<int>(grid->Slots().size()); ++i)
        if (MergeableObject* m = grid->Slots()[i]->CurrentObject();
            m && m->ItemData()->type == ItemType::Metal && m->ItemData()->level == 1)
            (a < 0 ? a : b) = i;
    ASSERT_GE(b, 0);
    battleplay::DragSlot(engine(), a, b);
    Frames(30);
    MergeableObject* merged = grid->Slots()[b]->CurrentObject();
    ASSERT_NE(merged, nullptr);
    ASSERT_EQ(merged->ItemData()->level, 2);
    const auto* badge = merged->transform().Find("LevelBadge")->gameObject().GetComponent<eng::Image>();
    EXPECT_EQ(ItemTier::Hex(badge->color), ItemTier::Hex(2));
}

TEST_F(BattleViewTest, ItemsWaitingForASlotStackBesideTheBoardAndNoneIsLost) {
    FillBoard();
    ResourceSpawner* spawner = ResourceSpawner::Instance();
    for (int i = 0; i < 3; ++i) spawner->SpawnFood({0, 0, 12});
    Frames(40);
    nlohmann::json waiting = Dump()["board"]["waiting"];
    ASSERT_EQ(waiting["count"], 3);
    EXPECT_EQ(waiting["label"], "\u00D73");
    const nlohmann::json& well = waiting["rect"];
    for (const auto& item : waiting["items"]) {
        // Each sits in the stack's well, clear of the battlefield.
        const float cx = item["rect"][0].get<float>() + item["rect"][2].get<float>() / 2;
        const float cy = item["rect"][1].get<float>() + item["rect"][3].get<float>() / 2;
        EXPECT_GE(cx, well[0].get<float>());
        EXPECT_LE(cx, well[0].get<float>() + well[2].get<float>());
        EXPECT_GE(cy, well[1].get<float>());
        EXPECT_LE(cy, well[1].get<float>() + well[3].get<float>() + 30);
    }
    // Two slots free up: two items fly in at the next retry, the third still waits.
    GridManager* grid = GridManager::Instance();
    int freed = 0;
    for (const auto& slot : grid->Slots())
        if (MergeableObject* m = slot->CurrentObject(); m && freed < 2) {
            m->SetSlot(nullptr);
            eng::Destroy(m->gameObject());
            ++freed;
        }
    Frames(120);
    waiting = Dump()["board"]["waiting"];
    EXPECT_EQ(waiting["count"], 1);
    EXPECT_EQ(waiting["label"], "\u00D71");
    EXPECT_EQ(grid->FirstFreeSlot(), nullptr) << "a freed slot stayed empty while items waited";
}

TEST_F(BattleViewTest, TheHeaderBarWarnsOnceForEachFallBelowThirtyPercent) {
    Frames(2);
    PlayerHealth* base = Base();
    ASSERT_NE(base, nullptr);
    auto* bar = engine().Find("PlayerBaseBar")->GetComponent<PlayerBaseHeaderBar>();
    const float full = base->StartHealth();
    base->GetDamage(full * 0.5f);
    Frames(2);
    nlohmann::json shown = Dump()["battle"]["baseBar"];
    EXPECT_EQ(shown["number"], std::to_string(static_cast<int>(full * 0.5f)));
    EXPECT_NEAR(shown["fill"].get<float>(), 0.5f, 0.01f);
    EXPECT_FALSE(shown["flashing"].get<bool>());
    EXPECT_EQ(bar->warnings(), 0);
    base->GetDamage(full * 0.25f);
    Frames(2);
    EXPECT_EQ(bar->warnings(), 1);
    EXPECT_TRUE(Dump()["battle"]["baseBar"]["flashing"].get<bool>());
    for (int hit = 0; hit < 5; ++hit) {
        base->GetDamage(full * 0.02f);
        Frames(2);
    }
    EXPECT_EQ(bar->warnings(), 1) << "every hit warned again";
    DinnerTime::OnHeal.Raise(full);
    Frames(2);
    EXPECT_FALSE(bar->IsLow());
    base->GetDamage(full * 0.8f);
    Frames(2);
    EXPECT_EQ(bar->warnings(), 2) << "a new fall below the line warns again";
}

TEST_F(BattleViewTest, APressBegunBeforeTheWindowNeverTapsItsButtons) {
    // Held on the board as a drag would be when the level is won, let go on MENU a second later.
    ExpectNoTap(-2, 60);
}

TEST_F(BattleViewTest, APressInTheWindowsFirstHalfSecondDoesNotTapEither) {
    ExpectNoTap(10, 45);
}

TEST_F(BattleViewTest, NothingMovesShootsOrDiesBehindTheResultWindow) {
    // Long enough for enemies to walk, cars to drive and guns to shoot.
    Frames(60 * 25);
    auto positions = [&] {
        std::map<std::string, eng::Vec3> out;
        int n = 0;
        for (const auto& object : engine().objects())
            if (object->activeInHierarchy() && !object->GetComponent<eng::RectTransform>())
                out[object->name() + "#" + std::to_string(n++)] = object->transform().position();
        return out;
    };
    auto healths = [&] {
        float sum = 0;
        for (PlayerHealth* h : engine().FindAll<PlayerHealth>()) sum += h->CurrentHealth();
        return sum;
    };
    const size_t objectsBefore = engine().objects().size();
    GameLoopManager::Instance()->Lose();
    Frames(1);
    const auto before = positions();
    const float healthBefore = healths();
    Frames(180);
    const auto after = positions();
    EXPECT_EQ(healths(), healthBefore);
    ASSERT_EQ(after.size(), before.size()) << "objects came or went behind the window";
    for (const auto& [name, at] : before) {
        const eng::Vec3 now = after.at(name);
        EXPECT_FLOAT_EQ(now.x, at.x) << name;
        EXPECT_FLOAT_EQ(now.y, at.y) << name;
        EXPECT_FLOAT_EQ(now.z, at.z) << name;
    }
    EXPECT_GT(objectsBefore, 0u);
    EXPECT_TRUE(Dump()["battle"]["resultWindow"]["battleStopped"].get<bool>());
}

TEST_F(BattleViewTest, TheWindowCountsUpToWhatTheLevelPaidInTheEnd) {
    GameLoopManager* loop = GameLoopManager::Instance();
    const TaskRequirement* task = Titled("Barbed Wire");
    ASSERT_NE(task, nullptr);
    TaskAvailabilityController* button = Offer(*task);
    ASSERT_NE(button, nullptr);
    PutItemsOf(*task);
    Frames(10);
    TapButton(*button);
    // The level is won while the contract's money is on its way to the balance.
    int waited = 0;
    while (!engine().Find("Reward") && waited++ < 600) Frames(1);
    ASSERT_NE(engine().Find("Reward"), nullptr) << "the contract's reward never flew";
    ASSERT_EQ(loop->pointsOnLevel(), 0);
    loop->Win();
    eng::GameObject* amount = Control("WinWindow", "Amount");
    ASSERT_NE(amount, nullptr);
    Frames(3);
    EXPECT_NE(amount->GetComponent<eng::Text>()->text, std::to_string(loop->money)) << "no count-up";
    Frames(120);
    EXPECT_GT(loop->pointsOnLevel(), 0) << "the reward did not land behind the window";
    EXPECT_EQ(amount->GetComponent<eng::Text>()->text, std::to_string(loop->money + loop->pointsOnLevel()));
}

} // namespace
