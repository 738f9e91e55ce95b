#pragma once

// The game's scenes by name: content registers them under these, the game loads them by these.
struct SceneNames {
    static constexpr const char* kMenu = "Menu";
    static constexpr const char* kGameScene = "GameScene";
};
