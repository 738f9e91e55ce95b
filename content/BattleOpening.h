#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PlayerBase;

namespace content {

// Opens the battle with the scene, as long as a level starts straight on the board: the player's
// base becomes the enemies' target, the enemy bases show their loot bars and the battle interface
// shows. A route drawn before the battle takes this over.
class BattleOpening : public eng::Component {
public:
    eng::Ref<PlayerBase> playerBase;

protected:
    void OnFirstFrame() override;
};

} // namespace content
