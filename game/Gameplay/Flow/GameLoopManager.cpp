#include "game/Gameplay/Flow/GameLoopManager.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/Analytics/Analytics.h"
#include "game/Gameplay/Flow/SceneNames.h"
#include "game/Gameplay/Save/GameRunState.h"
#include "game/Gameplay/Save/SaveManager.h"
#include "game/Shop/PlayerMoney.h"
#include "game/UI/ResultInputLock.h"
#include "game/UI/ResultWindow.h"
#include "game/Upgrades/UpgradePoints.h"

const eng::RunEvent<> GameLoopManager::OnLevelEnded;

void GameLoopManager::OnCreate() {
    RegisterKeeper(this);
}

void GameLoopManager::AddOnLevel(int count) {
    _pointsOnLevel += count;
    // The result has already saved the level's money: a reward that lands after it (its flight
    // began before the end) is saved at once, or a run that stops in the result window loses it.
    if (_result == Result::None) return;
    if (PlayerMoney* wallet = PlayerMoney::Instance()) wallet->SaveMoney();
    // The window shows what the level paid in the end.
    ShowAmounts();
}

void GameLoopManager::ShowAmounts() {
    const bool won = _result == Result::Won;
    const eng::Ref<eng::GameObject>& window = won ? _winUI : _loseUI;
    ResultWindow* res = window ? window->GetComponent<ResultWindow>() : nullptr;
    if (!res) return;
    if (won)
        res->ShowResWin(upgradePoints, _pointsOnLevel + money);
    else
        res->ShowResLose(_pointsOnLevel);
}

void GameLoopManager::StopBattle() {
    // Nothing moves, shoots or dies behind the window: game time stops. The windows, their
    // counts and a reward still flying to the balance run in real time.
    eng::Time::SetTimeScale(0);
    _stoppedBattle = true;
}

void GameLoopManager::OnDestroyed() {
    // Leaving the level (menu, restart) gives the next scene its clock back.
    if (_stoppedBattle) eng::Time::SetTimeScale(1);
}

void GameLoopManager::ShowWindow(const eng::Ref<eng::GameObject>& window) {
    if (window)
        window->SetActive(true);
    else
        eng::Log::Error("GameLoopManager: a result window is missing");
}

bool GameLoopManager::End(Result result, const char* call) {
    if (_result != Result::None) {
        eng::Log::Info(std::string("GameLoopManager.") + call + ": the level has already ended; ignored");
        return false;
    }
    _result = result;
    OnLevelEnded.Raise();
    return true;
}

void GameLoopManager::Win() {
    if (!End(Result::Won, "Win")) return;
    StopBattle();
    ShowWindow(_winUI);
    ShowAmounts();
    SendLevelProgress(true);
    if (PlayerMoney* wallet = PlayerMoney::Instance())
        wallet->AddMoney(money);
    else
        eng::Log::Error("Win: no money keeper; the level's money is not paid");
    if (UpgradePoints* points = UpgradePoints::Instance())
        points->AddPoints(upgradePoints);
    else
        eng::Log::Error("Win: no upgrade points keeper; the level's points are not paid");
    // A restarted win replays a level the save has already moved past: moving on again would
    // skip a level the player has never played. Judged before the save moves on, which would make
    // every win look like a replay.
    _replayAtResult = GameRunState::Get().IsReplayOfAWonLevel();
    if (_replayAtResult)
        eng::Log::Info("Win: a replay of a level already won; the saved level stays");
    else
        SaveManager::AdvanceLevel();
}

void GameLoopManager::Lose() {
    if (!End(Result::Lost, "Lose")) return;
    StopBattle();
    ShowWindow(_loseUI);
    ShowAmounts();
    if (PlayerMoney* wallet = PlayerMoney::Instance())
        wallet->SaveMoney();
    else
        eng::Log::Error("Lose: no money keeper; the level's earnings are not saved");
    SendLevelProgress(false);
}

void GameLoopManager::SendLevelProgress(bool won) const {
    const GameRunState::LevelIndices played = GameRunState::Get().PlayedLevel();
    std::string name = GameSaveData::Ordinal(played.world) + "_" + GameSaveData::Ordinal(played.level) + "_" +
                       (won ? "True" : "False");
    Verdane::Analytics::Analytics::Key("level_progress").Param(name, "None").Send();
}

bool GameLoopManager::IsReplay() const {
    return _result == Result::Won ? _replayAtResult : GameRunState::Get().IsReplayOfAWonLevel();
}

bool GameLoopManager::ShowWorldComplete() {
    // A replay of a won level leaves the save where it was: no world has just been completed.
    if (_result != Result::Won || !_completesWorld || _worldCompleteShown || IsReplay()) return false;
    if (!_worldCompleteUI) {
        eng::Log::Warning("GameLoopManager: the level completes its world but there is no world-complete window");
        return false;
    }
    _worldCompleteShown = true;
    if (_winUI) _winUI->SetActive(false);
    _worldCompleteUI->SetActive(true);
    return true;
}

void GameLoopManager::LoadMenuScene() {
    if (ShowWorldComplete()) return;
    _pointsOnLevel = 0;
    eng::Engine::Get().scenes().Load(SceneNames::kMenu);
}

void GameLoopManager::DumpState(nlohmann::json& self) const {
    self["pointsOnLevel"] = _pointsOnLevel;
    self["money"] = money;
    self["upgradePoints"] = upgradePoints;
    self["result"] = _result == Result::Won ? "won" : _result == Result::Lost ? "lost" : "none";
    const GameRunState::LevelIndices played = GameRunState::Get().PlayedLevel();
    self["level"] = {played.world, played.level};
    self["replay"] = IsReplay();
    self["completesWorld"] = _completesWorld;
    self["worldCompleteShown"] = _worldCompleteShown;
}

void GameLoopManager::DumpSections(nlohmann::json& root) const {
    const std::pair<const char*, const eng::Ref<eng::GameObject>*> windows[] = {
        {"worldComplete", &_worldCompleteUI}, {"win", &_winUI}, {"lose", &_loseUI}};
    for (const auto& [name, window] : windows) {
        eng::GameObject* open = window->Get();
        if (!open || !open->activeInHierarchy()) continue;
        nlohmann::json& shown = root["battle"]["resultWindow"];
        shown["window"] = name;
        const ResultInputLock* lock = open->GetComponent<ResultInputLock>();
        shown["inputLocked"] = lock && lock->IsLocked();
        shown["battleStopped"] = _stoppedBattle && eng::Time::timeScale() == 0;
        return;
    }
}
