// The menu's tab bar: one active tab and its window, the widening, a tab without a window.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "game/UI/BottomUIButton.h"
#include "game/UI/MenuUIWindowsController.h"
#include "game/UI/MenuWindow.h"
#include "tests/support/EngineFixture.h"

namespace {

// Each test calls Build once and then runs frames before it looks at anything. Tab and Open look
// types up with at(), so asking for a tab or window that Build was not given throws instead of
// quietly adding an empty entry.
class MenuTabs : public EngineFixture {
protected:
    // Tabs of the given types; windows only for those in `windows`. The first tab starts.
    void Build(const std::vector<MenuWindowType>& tabs, const std::vector<MenuWindowType>& windows) {
        // The windows keep the order of their own list, which may differ from that of the tabs.
        // The first test passes Fight, Shop, Base for the tabs but Base, Fight, Shop for the
        // windows, so pairing them by position instead of by type would open the wrong window.
        std::vector<eng::Ref<MenuWindow>> made;
        for (MenuWindowType type : windows) {
            auto* w = eng::GameObject::Create(std::string("Window") + MenuWindowTypeName(type));
            made.emplace_back(w->AddComponent<MenuWindow>([&](MenuWindow& m) { m._menuType = type; }));
            windows_[type] = w;
        }
        std::vector<eng::Ref<BottomUIButton>> buttons;
        for (MenuWindowType type : tabs) {
            auto* t = eng::GameObject::Create(std::string("Tab") + MenuWindowTypeName(type));
            auto* layout = t->AddComponent<eng::LayoutElement>();
            auto* image = t->AddComponent<eng::Image>();
            auto* icon = eng::GameObject::Create("Icon", t)->AddComponent<eng::Image>();
            tabs_[type] = t->AddComponent<BottomUIButton>([&](BottomUIButton& b) {
                b._windowType = type;
                b._layoutElement = layout;
                b._image = image;
                b._icon = icon;
                b._startSize = {1, 1, 1};
                // Scale and height differ between rest and active, so a half-finished widening can
                // be read off: 1.125 in scale and 10 in y.
                b._activeSize = {1.25f, 1.25f, 1};
                b._startPos = {0, 0, 0};
                b._activePos = {0, 20, 0};
            });
            buttons.emplace_back(tabs_[type]);
        }
        controller_ = eng::GameObject::Create("Controller")
                          ->AddComponent<MenuUIWindowsController>([&](MenuUIWindowsController& c) {
                              // The start tab is the first of the list, so Build needs at least
                              // one tab; front() on an empty vector is undefined.
                              c._startButton = buttons.front();
                              c._buttons = buttons;
                              c._windows = made;
                              c._default = "rest";
                              c._active = "lit";
                          });
        // Tabs and controller point at each other. The controller needs the finished tabs in its
        // setup, so the way back can be set only once it exists.
        for (auto& [type, tab] : tabs_) tab->_controller = controller_;
    }
    BottomUIButton& Tab(MenuWindowType t) { return *tabs_.at(t); }
    // A disabled layout element reads as -1, which no real width can be mistaken for. The tests
    // use it to tell a resting tab from one that still holds a width.
    float Width(MenuWindowType t) {
        const eng::LayoutElement* l = Tab(t)._layoutElement.Get();
        return l->enabled() ? l->preferredWidth : -1;
    }
    eng::Vec3 IconScale(MenuWindowType t) { return Tab(t)._icon->transform().localScale(); }
    eng::Vec3 IconPos(MenuWindowType t) { return Tab(t)._icon->transform().localPosition(); }
    std::string Picture(MenuWindowType t) { return Tab(t)._image->sprite.name; }
    bool Open(MenuWindowType t) { return windows_.at(t)->activeSelf(); }

    std::map<MenuWindowType, BottomUIButton*> tabs_;
    std::map<MenuWindowType, eng::GameObject*> windows_;
    MenuUIWindowsController* controller_ = nullptr;
};

using T = MenuWindowType;

TEST_F(MenuTabs, TheStartTabOpensItsWindowAndTheOthersRest) {
    Build({T::Fight, T::Shop, T::Base}, {T::Base, T::Fight, T::Shop});
    // Six frames of a sixtieth of a second make the full 0.1 s, so the start tab has its final
    // width by now.
    Frames(6);
    EXPECT_TRUE(Open(T::Fight));
    EXPECT_FALSE(Open(T::Shop));
    EXPECT_FALSE(Open(T::Base));
    EXPECT_EQ(controller_->CurrentWindow(), windows_[T::Fight]->GetComponent<MenuWindow>());
    EXPECT_EQ(Picture(T::Fight), "lit");
    EXPECT_EQ(Picture(T::Shop), "rest");
    EXPECT_EQ(Width(T::Fight), BottomUIButton::kActiveWidth);
    EXPECT_EQ(Width(T::Shop), -1);
}

TEST_F(MenuTabs, AnotherTabSwapsTheWindowsAtOnceAndWidensOverATenthOfASecond) {
    Build({T::Fight, T::Shop}, {T::Fight, T::Shop});
    // Ten frames are more than the six a widening takes, so the start tab is at full size and at
    // rest before the tap.
    Frames(10);
    Tab(T::Shop).Onlick();
    // The old tab falls back at once; the windows swap in the same call.
    EXPECT_EQ(Picture(T::Fight), "rest");
    // The layout element is switched off and not merely narrowed, hence -1.
    EXPECT_EQ(Width(T::Fight), -1);
    EXPECT_EQ(IconScale(T::Fight), (eng::Vec3{1, 1, 1}));
    EXPECT_FALSE(Open(T::Fight));
    EXPECT_TRUE(Open(T::Shop));
    EXPECT_EQ(Picture(T::Shop), "lit");
    // Each frame adds a sixtieth of a second of the 0.1 s widening.
    EXPECT_NEAR(Width(T::Shop), 25, 0.01f);
    // The tap has already taken the first step itself, 150 / 6 = 25 with no frame run. Two more
    // make three of six: width 75, scale 1 + 0.25 / 2 = 1.125 and height 20 / 2 = 10.
    Frames(2);
    EXPECT_NEAR(Width(T::Shop), 75, 0.01f);
    EXPECT_NEAR(IconScale(T::Shop).x, 1.125f, 1e-4f);
    EXPECT_NEAR(IconPos(T::Shop).y, 10, 1e-3f);
    // That makes seven steps where six are enough. The surplus must not push the tab past its end,
    // so width and position are compared exactly here.
    Frames(4);
    EXPECT_EQ(Width(T::Shop), 150);
    EXPECT_EQ(IconPos(T::Shop), (eng::Vec3{0, 20, 0}));
    EXPECT_FALSE(Tab(T::Shop).IsAnimating());
}

TEST_F(MenuTabs, ATapDuringTheWideningStopsItAndResetsThatTab) {
    Build({T::Fight, T::Shop, T::Base}, {T::Fight, T::Shop, T::Base});
    Frames(10);
    Tab(T::Shop).Onlick();
    Frames(2);
    // Without this check the test could pass on a widening that had already ended, and the stop
    // would go untested.
    ASSERT_TRUE(Tab(T::Shop).IsAnimating());
    Tab(T::Base).Onlick();
    EXPECT_FALSE(Tab(T::Shop).IsAnimating());
    EXPECT_EQ(Width(T::Shop), -1);
    EXPECT_EQ(IconScale(T::Shop), (eng::Vec3{1, 1, 1}));
    EXPECT_EQ(IconPos(T::Shop), (eng::Vec3{0, 0, 0}));
    // A widening that was only hidden and not stopped would write a width back into the reset tab
    // during these frames.
    Frames(10);
    EXPECT_EQ(Width(T::Shop), -1);
    EXPECT_EQ(Width(T::Base), 150);
    EXPECT_TRUE(Open(T::Base));
    EXPECT_FALSE(Open(T::Shop));
}

TEST_F(MenuTabs, TheActiveTabTappedAgainDoesNothing) {
    Build({T::Fight, T::Shop}, {T::Fight, T::Shop});
    Frames(10);
    Tab(T::Fight).Onlick();
    // A restarted widening would show up twice, as a running animation and as a width back at 25.
    EXPECT_FALSE(Tab(T::Fight).IsAnimating());
    EXPECT_EQ(Width(T::Fight), 150);
    EXPECT_TRUE(Open(T::Fight));
}

TEST_F(MenuTabs, ATabWithoutAWindowIsRefusedAndTheCurrentOneStays) {
    // Heroes gets a tab but no window, so only Fight may be passed to Open in this test.
    Build({T::Fight, T::Heroes}, {T::Fight});
    Frames(10);
    eng::LogCapture log;
    Tab(T::Heroes).Onlick();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "The menu has no window for the tab \"Heroes\""));
    EXPECT_EQ(controller_->CurrentButton(), &Tab(T::Fight));
    EXPECT_TRUE(Open(T::Fight));
    // The refusal has to come before the old tab is reset. Otherwise Fight would keep its window
    // but lose its lit picture.
    EXPECT_EQ(Picture(T::Fight), "lit");
    EXPECT_EQ(Width(T::Heroes), -1);
}

} // namespace
