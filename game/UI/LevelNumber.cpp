/*
 * Writes the label once, as the component is created, from the world and level the run state
 * reports as played; it does not follow later changes.
 */
#include "game/UI/LevelNumber.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/Save/GameRunState.h"
#include "game/Gameplay/Save/GameSaveData.h"

void LevelNumber::OnCreate() {
    if (!_levelNumber) {
        eng::Log::Error("LevelNumber: no label to show the level on");
        return;
    }
    const GameRunState::LevelIndices played = GameRunState::Get().PlayedLevel();
    _levelNumber->text = "Level " + GameSaveData::Ordinal(played.world) + "-" + GameSaveData::Ordinal(played.level);
}
