#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Levels/LevelConfig.h"
#include "game/Levels/WorldConfig.h"

namespace eng {
class Image;
class Text;
} // namespace eng

// The menu start: loads the save, selects the saved world and level for the whole run and
// shows them; its start control enters the battle. A saved level the content lacks is brought
// back to the first level of its world (or of the first world), with a warning.
class GameStartManager : public eng::Component {
public:
    // Set by the menu start and kept by the run across scene loads until the next one; empty
    // before it.
    static const std::vector<const WorldConfig*>& Worlds();
    static const WorldConfig* SelectedWorldConfig();
    static const LevelConfig* SelectedLevelConfig();
    // Hands `worlds` to the run and selects the world and level the save names (brought into the
    // content first); false, with no level selected, when no world has a level.
    static bool SelectSavedLevel(const std::vector<const WorldConfig*>& worlds);

    // The start control's action.
    void LoadGameScene();

    // Editor fields.
    std::vector<const WorldConfig*> worlds;
    eng::Ref<eng::Image> _worldImage;
    eng::Ref<eng::Text> _worldText;
    eng::Ref<eng::Text> _levelText;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnFirstFrame() override;

private:
    void ShowWorld(const WorldConfig& world, int levelIdx);
};
