#include "content/Scenes/RunKeepers.h"

#include "content/Readers/ShopCatalogue.h"
#include "content/Readers/UpgradeTable.h"
#include "content/Templates/LevelTemplates.h"
#include "engine/core/GameObject.h"
#include "game/Analytics/AnalyticsInitializer.h"
#include "game/Analytics/AnalyticsServiceActivator.h"
#include "game/Contracts/TaskManager.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/BoughtTaskRegistry.h"
#include "game/Shop/PlayerMoney.h"
#include "game/UI/GameStartManager.h"
#include "game/Upgrades/UpgradeManager.h"
#include "game/Upgrades/UpgradePoints.h"

namespace content {

void StartRun() {
    Verdane::Analytics::Helpers::AnalyticsInitializer::Init();
    Verdane::Analytics::Helpers::AnalyticsServiceActivator::Activate();
    // Bounded by the table before the save hands it any level.
    eng::GameObject::Create("UpgradeManager")->AddComponent<UpgradeManager>([](UpgradeManager& store) {
        for (const UpgradeCurve& curve : UpgradeTable())
            store.SetTopLevel(curve.key, static_cast<float>(curve.Levels()));
    });
    eng::GameObject::Create("PlayerMoney")->AddComponent<PlayerMoney>();
    eng::GameObject::Create("UpgradePoints")->AddComponent<UpgradePoints>();
    eng::GameObject::Create("TaskManager")->AddComponent<TaskManager>();
    // Filled from the save and the shop's catalogue on its first frame, before any scene's.
    eng::GameObject::Create("BoughtTaskRegistry")->AddComponent<BoughtTaskRegistry>([](BoughtTaskRegistry& r) {
        r._catalogue = ShopCatalogue::Items();
    });
    // The store exists, so it is handed the saved upgrade levels.
    SaveManager::LoadOnce();
    // A battle opened without the menu plays the saved level, as START would have chosen it.
    if (!GameStartManager::SelectedLevelConfig()) GameStartManager::SelectSavedLevel(Worlds());
}

} // namespace content
