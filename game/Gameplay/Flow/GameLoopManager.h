#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"

// The end of a level: opens the win or lose window, pays the rewards, reports the outcome and,
// on a win, moves the save on to the next level. Also adds up the money contracts earn.
class GameLoopManager : public eng::Component, public eng::SceneKeeper<GameLoopManager> {
public:
    enum class Result { None, Won, Lost };

    // Money earned in the level, shown in the result window.
    void AddOnLevel(int count);
    // A level has one result: the first of Win and Lose ends it, a later call is ignored (units
    // keep walking after a win, so the base can still fall).
    void Win();
    void Lose();
    Result result() const { return _result; }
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
    bool End(Result result, const char* call);
    int _pointsOnLevel = 0;
    Result _result = Result::None;
};
