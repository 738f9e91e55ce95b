/*
 * Switches the menu between windows, with the tab's type as the key that joins a tab to its
 * window. Creation resets every tab and closes every window, then opens the start tab's one;
 * SetActiveButton makes each later switch. _currentBtn and _currentUI record the open pair and are
 * what the next switch undoes, so they have to change together.
 */
#include "game/UI/MenuUIWindowsController.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/Gameplay/Flow/ScreenJson.h"
#include "game/UI/BottomUIButton.h"
#include "game/UI/MenuWindow.h"

void MenuUIWindowsController::OnCreate() {
    for (const auto& button : _buttons)
        if (button) button->SetDefault(_default);
    // Windows are closed whatever state the scene left them in, so that only the one opened below
    // shows.
    for (const auto& window : _windows)
        if (window) window->gameObject()->SetActive(false);
    BottomUIButton* start = _startButton.Get();
    if (!start) {
        eng::Log::Error("The menu's tab bar has no start tab");
        return;
    }
    // Without a window for the start tab no tab becomes current; SetActiveButton copes with that,
    // as it checks both current refs.
    MenuWindow* window = WindowOf(start->MenuType());
    if (!window) return;
    start->SetActive(_active);
    _currentBtn = start;
    Open(*window);
}

void MenuUIWindowsController::SetActiveButton(BottomUIButton* button) {
    if (!button || button == _currentBtn.Get()) return;
    // The window is found before anything changes, so a refusal leaves the current pair whole.
    MenuWindow* window = WindowOf(button->MenuType());
    if (!window) return;
    if (BottomUIButton* current = _currentBtn.Get()) current->SetDefault(_default);
    _currentBtn = button;
    button->SetActive(_active);
    // The old window has to be closed before Open overwrites _currentUI, the only record of which
    // one it was.
    if (MenuWindow* open = _currentUI.Get()) open->gameObject()->SetActive(false);
    Open(*window);
}

const BottomUIButton* MenuUIWindowsController::CurrentButton() const {
    return _currentBtn.Get();
}

const MenuWindow* MenuUIWindowsController::CurrentWindow() const {
    return _currentUI.Get();
}

MenuWindow* MenuUIWindowsController::WindowOf(MenuWindowType type) const {
    // The first window of the type wins if several share it.
    for (const auto& window : _windows)
        if (window && window->MenuType() == type) return window.Get();
    eng::Log::Warning("The menu has no window for the tab \"" + std::string(MenuWindowTypeName(type)) + "\"");
    return nullptr;
}

// Does not close the window open before; the caller does that first.
void MenuUIWindowsController::Open(MenuWindow& window) {
    _currentUI = &window;
    window.gameObject()->SetActive(true);
}

// The open window, and every tab with its type and the screen point a tap must land on.
void MenuUIWindowsController::DumpSections(nlohmann::json& root) const {
    // The upgrade buttons append to this same object in their own dumps, so it is added to and not
    // replaced.
    nlohmann::json& menu = root["menu"];
    menu["window"] = _currentUI ? MenuWindowTypeName(_currentUI->MenuType()) : nullptr;
    nlohmann::json tabs = nlohmann::json::array();
    for (const auto& button : _buttons) {
        if (!button) continue;
        nlohmann::json tab{{"type", MenuWindowTypeName(button->MenuType())}, {"active", button == _currentBtn}};
        if (auto* rt = button->GetComponent<eng::RectTransform>()) tab["screen"] = ScreenJson(*rt);
        tabs.push_back(std::move(tab));
    }
    menu["tabs"] = std::move(tabs);
    // The shop's cards and the upgrade buttons add themselves while their windows are open.
    for (const char* list : {"cards", "upgrades"})
        if (!menu.contains(list)) menu[list] = nlohmann::json::array();
}
