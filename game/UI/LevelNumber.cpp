#include "game/UI/LevelNumber.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/Gameplay/SaveManager.h"

void LevelNumber::OnCreate() {
    if (!_levelNumber) {
        eng::Log::Error("LevelNumber: no label to show the level on");
        return;
    }
    const GameSaveData& d = SaveManager::SaveData();
    _levelNumber->text = "Level " + GameSaveData::Ordinal(d.worldIndex) + "-" + GameSaveData::Ordinal(d.levelIndex);
}
