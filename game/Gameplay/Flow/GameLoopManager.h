#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Keeper.h"
#include "engine/core/Ref.h"
#include "engine/core/RunEvent.h"

// The end of a level: opens the win or lose window, pays the rewards, reports the outcome and,
// on a win, moves the save on to the next level. Also adds up the money contracts earn.
class GameLoopManager : public eng::Component, public eng::SceneKeeper<GameLoopManager> {
public:
    enum class Result { None, Won, Lost };

    // Raised as the level gets its result, before the battle stops: what was under way and is
    // owed (a contract handed in) settles now.
    static const eng::RunEvent<> OnLevelEnded;

    // Money earned in the level, shown in the result window; a reward that lands after the result
    // (its flight began before) raises the amount the open window shows.
    void AddOnLevel(int count);
    // A level has one result: the first of Win and Lose ends it, a later call is ignored. Either
    // stops the battle behind its window (game time stands still until the scene is left).
    void Win();
    void Lose();
    Result result() const { return _result; }
    // The result windows' control back to the menu. After a win that completes a world the
    // world-complete window opens first; its own control then comes back here for the menu.
    void LoadMenuScene();

    int pointsOnLevel() const { return _pointsOnLevel; }

    // Editor fields.
    eng::Ref<eng::GameObject> _winUI;
    eng::Ref<eng::GameObject> _loseUI;
    int money = 0;
    int upgradePoints = 0;
    // Shown between the win window and the menu when this level is the last of its world.
    eng::Ref<eng::GameObject> _worldCompleteUI;
    bool _completesWorld = false;

    void DumpState(nlohmann::json& self) const override;
    // The open result window goes to battle.resultWindow: which one, and whether its controls
    // take a tap yet.
    void DumpSections(nlohmann::json& root) const override;

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void ShowAmounts();
    void StopBattle();
    bool ShowWorldComplete();
    // Whether this play of the level replays one won before; after a win, as it was at the win.
    bool IsReplay() const;
    void SendLevelProgress(bool won) const;
    static void ShowWindow(const eng::Ref<eng::GameObject>& window);
    bool End(Result result, const char* call);
    int _pointsOnLevel = 0;
    Result _result = Result::None;
    bool _stoppedBattle = false;
    bool _worldCompleteShown = false;
    bool _replayAtResult = false;
};
