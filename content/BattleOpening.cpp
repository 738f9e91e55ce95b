/*
 * Arms the player's base if one is set, then wakes the enemy side through EnemyBaseManager;
 * without that manager it logs an error and stops there.
 */
#include "content/BattleOpening.h"

#include "engine/core/Log.h"
#include "game/Gameplay/EnemyBaseManager.h"
#include "game/Gameplay/PlayerBase.h"

namespace content {

void BattleOpening::OnFirstFrame() {
    if (PlayerBase* base = playerBase.Get()) base->ActivateTrigger();
    EnemyBaseManager* enemies = EnemyBaseManager::Instance();
    if (!enemies) {
        eng::Log::Error("BattleOpening: the battle has no EnemyBaseManager");
        return;
    }
    enemies->ActivateResourceBars();
    enemies->ActivateGameUI();
}

} // namespace content
