#include "UI/LevelNumber.h"

#include "Gameplay/SaveManager.h"

void LevelNumber::OnCreate() {
    const GameSaveData& d = SaveManager::SaveData();
    shownText_ = "Level " + std::to_string(d.worldIndex + 1) + "-" + std::to_string(d.levelIndex + 1);
}
