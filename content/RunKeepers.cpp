/*
 * Brings up analytics, then creates one object each for the upgrade store, the money and the
 * upgrade points, and loads the save last, because loading fills the upgrade store and so needs it
 * to exist already.
 */
#include "content/RunKeepers.h"

#include "engine/core/GameObject.h"
#include "game/Analytics/AnalyticsInitializer.h"
#include "game/Analytics/AnalyticsServiceActivator.h"
#include "game/Gameplay/SaveManager.h"
#include "game/Shop/PlayerMoney.h"
#include "game/Upgrades/UpgradeManager.h"
#include "game/Upgrades/UpgradePoints.h"

namespace content {

void StartRun() {
    Verdane::Analytics::Helpers::AnalyticsInitializer::Init();
    Verdane::Analytics::Helpers::AnalyticsServiceActivator::Activate();
    eng::GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>();
    eng::GameObject::Create("PlayerMoney")->AddComponent<PlayerMoney>();
    eng::GameObject::Create("UpgradePoints")->AddComponent<UpgradePoints>();
    // The store exists, so it is handed the saved upgrade levels.
    SaveManager::Load();
}

} // namespace content
