#include "content/MenuProgress.h"

#include "content/RunKeepers.h"
#include "content/Worlds.h"
#include "game/UI/GameStartManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content {

namespace {
// A part of the menu layout by name; a missing one is logged and left out.
template <class T>
T* LayoutPart(const char* name) {
    eng::GameObject* object = eng::Engine::Get().Find(name);
    T* part = object ? object->GetComponent<T>() : nullptr;
    if (!part) eng::Log::Error(std::string("Menu layout has no ") + name);
    return part;
}
} // namespace

void AddMenuProgress() {
    // Made before the keepers, so the save is loaded before they read their balances.
    auto* start = eng::GameObject::Create("GameStartManager")->AddComponent<GameStartManager>([](GameStartManager& g) {
        g.worlds = Worlds();
        g._worldImage = LayoutPart<eng::Image>("WorldImage");
        g._worldText = LayoutPart<eng::Text>("WorldText");
        g._levelText = LayoutPart<eng::Text>("LevelText");
    });
    if (auto* button = LayoutPart<eng::Button>("StartButton"))
        button->onClick.AddListener(start, &GameStartManager::LoadGameScene);
    AddRunKeepers();
}

} // namespace content
