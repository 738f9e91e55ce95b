/*
 * Turns the finished menu layout into a working hub. AddMenuHub collects a window for each tab,
 * builds the tab bar from the kTabs table, then creates the controller and gives it both lists.
 * Tabs and controller refer to each other, so the tabs get their controller in a second pass.
 * Settings, music and button clicks come last, and the returned hub holds the handles that guides
 * need.
 */
#include "content/Interface/MenuWindows.h"

#include <string>
#include <vector>

#include "content/Audio/GameSounds.h"
#include "content/Audio/SceneAudio.h"
#include "content/Interface/CollectionWindows.h"
#include "content/Interface/HeroLines.h"
#include "content/Interface/MenuLayout.h"
#include "content/Interface/MenuWindowFrame.h"
#include "content/Interface/SettingsPanel.h"
#include "content/Interface/ShopWindowLayout.h"
#include "content/Interface/UiKit.h"
#include "content/Interface/UpgradeWindowLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Shop/TaskShopController.h"
#include "game/UI/BottomUIButton.h"
#include "game/UI/MenuUIWindowsController.h"
#include "game/UI/MenuWindow.h"

namespace content {

namespace {
using namespace content::menu;

// The tab backgrounds: a plain square for the tabs at rest, a gold one for the active tab.
constexpr const char* kTabDefault = "\xF0\x9F\x9F\xA6";
constexpr const char* kTabActive = "\xF0\x9F\x9F\xA8";
// The canvas bottom is at -960 from the centre, so the bar reaches up to -760, 20 units below the
// -740 where window content ends.
constexpr float kBarHeight = 200;

// One row of kTabs. A new tab needs a row there and also a window of the same type in AddMenuHub's
// list.
struct TabLook {
    MenuWindowType type;
    const char* icon;
    const char* caption;
};

// Left to right; the fight tab in the middle is where the menu opens.
const TabLook kTabs[] = {
    {MenuWindowType::Shop, "\xF0\x9F\x9B\x92", "SHOP"}, {MenuWindowType::Card, "\xF0\x9F\x83\x8F", "CARDS"},
    {MenuWindowType::Fight, "\xE2\x9A\x94", "FIGHT"},   {MenuWindowType::Heroes, "\xF0\x9F\x9A\x99", "HEROES"},
    {MenuWindowType::Base, "\xF0\x9F\x8F\xB0", "BASE"},
};

// Every tab keeps its equal share of the bar: the active one is told by its gold back and its
// larger, raised icon, never by a width that would push its neighbours' tap areas aside.
BottomUIButton* MakeTab(eng::GameObject* bar, const TabLook& look) {
    auto* rect = eng::RectTransform::Create(std::string("Tab") + MenuWindowTypeName(look.type), bar);
    eng::GameObject* tab = rect->gameObject();
    // The square sprite has to stretch over the whole tab, which is not square.
    eng::Image* background = tab->AddComponent<eng::Image>([](eng::Image& i) { i.preserveAspect = false; });
    eng::Image* icon = kit::Picture("Icon", tab, kit::kCentre, {0, 18}, {110, 110}, look.icon);
    kit::Label("Caption", tab, {0.5f, 0}, {0, 10}, {200, 50}, look.caption, {34, true, eng::Color::White(), 3});
    eng::Button* button = tab->AddComponent<eng::Button>();
    auto* tabButton = tab->AddComponent<BottomUIButton>([&](BottomUIButton& b) {
        b._windowType = look.type;
        b._image = background;
        b._icon = icon;
        // The resting pose repeats the size and the (0, 18) position the icon was created with, so
        // change them together. The active pose scales the 110-unit icon to 143 and lifts it by
        // 20.
        b._startSize = {1, 1, 1};
        b._activeSize = {1.3f, 1.3f, 1};
        b._startPos = {0, 18, 0};
        b._activePos = {0, 38, 0};
    });
    // The tap goes from the engine's button to the tab component, so the listener can be added
    // only once both exist.
    button->onClick.AddListener(tabButton, &BottomUIButton::Onlick);
    return tabButton;
}

// Gives null for a null root, so a missing window ends up as an empty entry in the list.
MenuWindow* WindowOn(eng::GameObject* root) {
    return root ? root->GetComponent<MenuWindow>() : nullptr;
}
} // namespace

MenuHub AddMenuHub(const MenuLayout& layout) {
    MenuHub hub;
    eng::Canvas* canvas = layout.canvas.Get();
    eng::GameObject* fight = layout.fightWindow.Get();
    // Without either of these nothing is built, neither tabs, settings nor music, and the caller
    // gets a hub with no handles filled in.
    if (!canvas || !fight) {
        eng::Log::Error("The menu layout has no canvas or fight window for the tab bar");
        return hub;
    }
    eng::GameObject* root = canvas->gameObject();
    // The layout makes the fight window without a MenuWindow, so it is added here, before WindowOn
    // looks for it below. Unlike the windows made by MenuWindowFrame, this one is not switched
    // off.
    fight->AddComponent<MenuWindow>([](MenuWindow& w) { w._menuType = MenuWindowType::Fight; });
    eng::GameObject* shop = BuildShopWindow(root);
    hub.shop = shop->GetComponent<TaskShopController>();
    // Fight comes first here but third in kTabs, so the same index does not mean the same window
    // in both lists; the type is what links a tab to its window.
    std::vector<eng::Ref<MenuWindow>> windows{WindowOn(fight), WindowOn(shop), WindowOn(BuildCardWindow(root)),
                                              WindowOn(BuildHeroesWindow(root, CarLines(), GunLines())),
                                              WindowOn(BuildUpgradeWindow(root))};

    auto* bar = kit::Panel("TabBar", root, {0.5f, 0}, {0, 0}, {1080, kBarHeight}, kNavy, 0);
    // Five tabs have four gaps, 4 x 6 = 24 of the 1080 units. With the padding also taken off,
    // each tab gets a little over 200, just enough for its 200-wide caption.
    bar->gameObject()->AddComponent<eng::HorizontalLayoutGroup>([](eng::HorizontalLayoutGroup& h) {
        h.padding = {8, 8, 10, 8};
        h.spacing = 6;
    });
    std::vector<eng::Ref<BottomUIButton>> tabs;
    // Stays null unless kTabs has a Fight row, and the controller takes its start button from
    // here.
    BottomUIButton* start = nullptr;
    for (const TabLook& look : kTabs) {
        BottomUIButton* tab = MakeTab(bar->gameObject(), look);
        if (look.type == MenuWindowType::Fight) start = tab;
        if (look.type == MenuWindowType::Shop) hub.shopTab = tab;
        if (look.type == MenuWindowType::Fight) hub.fightTab = tab->GetComponent<eng::Button>();
        if (look.type == MenuWindowType::Base) hub.upgradeTab = tab->GetComponent<eng::Button>();
        tabs.emplace_back(tab);
    }
    // Made after the tabs and windows it drives, so they exist when it sets them up.
    auto* controller = eng::GameObject::Create("MenuUIWindowsController")
                           ->AddComponent<MenuUIWindowsController>([&](MenuUIWindowsController& c) {
                               c._startButton = start;
                               c._buttons = tabs;
                               c._windows = windows;
                               c._default = kTabDefault;
                               c._active = kTabActive;
                           });
    // Closes the circle: the controller needed the tabs first, so their link back to it can be set
    // only now.
    for (const auto& tab : tabs) tab->_controller = controller;
    AddSettings(root, AddSceneAudio(GameSounds::MenuMusic()));
    // Called once the tabs, the gear and the settings' close button all exist.
    AddButtonClicks();
    hub.tabBar = bar->gameObject();
    return hub;
}

} // namespace content
