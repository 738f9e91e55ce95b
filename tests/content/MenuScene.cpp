/*
 * Drives the real menu for the tests: it registers the game's content, writes a save, loads the
 * scene, sends pointer input and reads the result back from the state dump or from labels. A save
 * has to be written before StartMenu for the menu to open with it. Input is only queued, so each
 * gesture runs frames to take effect.
 */
#include "tests/content/MenuScene.h"

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "tests/support/FinishedTutorial.h"

MenuScene::MenuScene() {
    content::RegisterAll(engine());
    finished_tutorial::Mark();
}

void MenuScene::NewRun() {
    // Content is registered again because the restarted engine begins without it.
    Restart();
    content::RegisterAll(engine());
}

void MenuScene::WriteSave(int money, int points, const std::vector<std::string>& bought) {
    SaveManager::SaveData().playerMoney = money;
    SaveManager::SaveData().upgradePoints = points;
    SaveManager::SaveData().boughtTaskNames = bought;
    SaveManager::Save();
}

void MenuScene::StartMenu() {
    engine().scenes().LoadNow("Menu");
    Frames(2);
}

nlohmann::json MenuScene::Dump() {
    nlohmann::json dump = nlohmann::json::object();
    engine().DumpState(dump);
    return dump;
}

void MenuScene::TapAt(eng::Vec2 screen, int frames) {
    // Press and release are queued together at one point, before any frame runs.
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, screen);
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, screen);
    Frames(frames);
}

void MenuScene::TapAt(const nlohmann::json& screen, int frames) {
    ASSERT_TRUE(screen.is_array()) << screen;
    TapAt(eng::Vec2{screen[0].get<float>(), screen[1].get<float>()}, frames);
}

void MenuScene::TapTab(const std::string& type) {
    const nlohmann::json menu = Menu();
    for (const auto& tab : menu["tabs"])
        if (tab["type"] == type) return TapAt(tab["screen"]);
    ADD_FAILURE() << "no tab " << type;
}

void MenuScene::Drag(eng::Vec2 from, eng::Vec2 to) {
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerDown, from);
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
        // Moves in quarters with a frame after each: from 0 to 100 the pointer passes 25, 50, 75
        // and 100.
        eng::Input::InjectPointer(eng::InputEvent::Type::PointerMove, from + (to - from) * (static_cast<float>(i) / 4));
        Frames(1);
    }
    eng::Input::InjectPointer(eng::InputEvent::Type::PointerUp, to);
    Frames(2);
}

std::string MenuScene::Label(const std::string& name) {
    eng::GameObject* object = engine().Find(name);
    eng::Text* text = object ? object->GetComponent<eng::Text>() : nullptr;
    // The placeholder names the missing label in a failed comparison.
    return text ? text->text : "<no " + name + ">";
}
