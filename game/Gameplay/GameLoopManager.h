#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

// The end of a level: opens the win or lose window, pays the rewards, reports the outcome and,
// on a win, moves the save on to the next level. Also adds up the money contracts earn.
class GameLoopManager : public eng::Component, public eng::SceneKeeper<GameLoopManager> {
public:
    // Money earned in the level, shown in the result window.
    void AddOnLevel(int count);
    void Win();
    void Lose();
    // The result windows' control back to the menu.
    void LoadMenuScene();

    int pointsOnLevel() const { return _pointsOnLevel; }

    // Editor fields.
    eng::Ref<eng::GameObject> _winUI;
    eng::Ref<eng::GameObject> _loseUI;
    int money = 0;
    int upgradePoints = 0;

    void DumpState(nlohmann::json& self) const override;

protected:
    void OnCreate() override;

private:
    void SendLevelProgress(bool won) const;
    static void ShowWindow(const eng::Ref<eng::GameObject>& window);
    int _pointsOnLevel = 0;
};
