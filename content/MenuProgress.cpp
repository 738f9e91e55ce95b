#include "content/MenuProgress.h"

#include "content/RunKeepers.h"
#include "content/Worlds.h"
#include "game/UI/GameStartManager.h"
#include "engine/core/GameObject.h"

namespace content {

void AddMenuProgress() {
    // Made before the keepers, so the save is loaded before they read their balances.
    auto* start = eng::GameObject::Create("GameStartManager");
    start->AddComponent<GameStartManager>([](GameStartManager& g) { g.worlds = Worlds(); });
    AddRunKeepers();
}

} // namespace content
