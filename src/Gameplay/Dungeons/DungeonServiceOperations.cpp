// The station operations of the dungeon service: battles with their reports and rewards, resource and
// location-scenario stations, passes, the ad reward and the lobby's dungeon tab.
#include <stdexcept>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Dungeons/DungeonAnalyticsHandler.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Dungeons/States/DungeonFlow.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Network/GameShared/Static/Dungeon/DungeonScenarioStatic.h"

namespace Gameplay::Dungeons {

namespace {

using ActivityPoints::ActivityId;

// Moves a station from its start through its outcome to the reward, and switches the lobby's
// navigation around it. A battle begins in StartStationBattle, which picks the station, raises
// _inBattle and starts the flow's loading; FinishStationBattleAsync or ReturnFromStationStart
// lowers the flag again. Battles, resource stations and location scenarios share one order: report
// the result, take the reward on success, then resolve the dungeon again.
// TakeDungeonStartionReward is the step that extends _completedStations, from which the station
// queries work out what can be played next.
constexpr const char* DungeonActivityLocation = "location_dungeon";

// Keeps the entry's order and any repeated enemy; a null entry gives an empty list, so a station
// outside the scenario can still be reported.
std::vector<std::string> EnemyIds(const DungeonService::Entry* entry) {
    std::vector<std::string> ids;
    if (entry)
        for (const auto& enemy : entry->Enemies) ids.push_back(enemy.StaticId);
    return ids;
}

}  // namespace

void DungeonService::StartStationBattle(const std::string& stationStaticId, bool isCheat) {
    StartStationBattle(GetStationById(stationStaticId), isCheat);
}

void DungeonService::StartStationBattle(std::shared_ptr<const DungeonStationClientConfig> station,
                                        bool isCheat) {
    // Both refusals come before any member changes, so a second start leaves the running battle's
    // station as it is.
    if (_inBattle) {
        Engine::Debug::LogError("Already in dungeon battle");
        return;
    }
    // A missing flow is refused like a busy one, since the loading transition below needs it.
    if (!_dungeonFlow || !_dungeonFlow->IsNotInDungeon()) {
        Engine::Debug::LogError("Player already in dungeon, can't load");
        return;
    }
    // Runs before the flag is raised: an unknown id arrives here as a null station and SetStation
    // throws, leaving _inBattle false and the timer untouched.
    SetStation(std::move(station));
    // A cheat start ends with the station selected: no flag, no loading, and the dungeon tab stays
    // open.
    if (isCheat) return;
    _inBattle = true;
    _timer->Stop();
    HideDungeon(true);
    _dungeonFlow->ExecuteTransition(DungeonFlow::DungeonLoadingTransition);
}

void DungeonService::OnStationStartFailed(const std::string& error) {
    Engine::Debug::LogError("DungeonService the station battle could not start: " + error);
    ReturnFromStationStart();
}

void DungeonService::OnStationStartAbandoned() {
    Engine::Debug::Log("DungeonService the station battle start was abandoned");
    ReturnFromStationStart();
}

// Shared ending of a failed and an abandoned start, which differ in what they log. It reports no
// result to the server, so the station is neither lost nor completed.
void DungeonService::ReturnFromStationStart() {
    _inBattle = false;
    if (_dependencies.flowEnvironment) _dependencies.flowEnvironment->HideDownloadingPopup();
    // The transition is made just when the flow has left its idle state, because a start can end
    // before or after that point.
    if (_dungeonFlow && !_dungeonFlow->IsNotInDungeon())
        _dungeonFlow->ExecuteTransition(DungeonFlow::NotInDungeonTransition);
    if (_dependencies.flowEnvironment) _dependencies.flowEnvironment->LoadLobby();
    ProcessState();
}

Tasks::Task<void> DungeonService::FinishStationBattleAsync(StationBattleResult result, int index) {
    Engine::Debug::Log(Engine::Format("{0} {1} - result {2} index {3}", "DungeonService",
                                      "FinishStationBattleAsync", result.IsWin ? "Win" : "Lose", index));
    const auto* entry = _currentEntry;
    // The ids are copied before the first co_await, because other tasks may change the current
    // station or scenario while this one is suspended.
    const std::string stationId = _currentStation ? _currentStation->StaticId : std::string();
    const std::string scenarioId = _currentScenario ? _currentScenario->StaticId : std::string();
    _inBattle = false;
    const bool isSuccess = result.IsWin;
    // A win with index 2 reports 3 killed, a loss with index 2 reports 2; the same number goes to
    // the server, the activity points and the analytics.
    const int enemiesKilled = isSuccess ? index + 1 : index;
    auto& environment = *_dependencies.environment;
    // The result is reported before anything is rewarded; if this call throws, no points, reward
    // or analytics follow.
    co_await environment.SetDungeonStationResultAsync(isSuccess, result.PlayerHealthLeft, stationId,
                                                      static_cast<std::uint32_t>(enemiesKilled),
                                                      result.AidKitsUsed);
    if (const auto& player = _dependencies.playerInfo) {
        // Kills earn points after a defeat too; a defeat then adds one BattleLost entry on top.
        player->ActivityPoints().AddEntry(ActivityId::BattleWon, enemiesKilled, DungeonActivityLocation);
        if (!isSuccess) player->ActivityPoints().AddEntry(ActivityId::BattleLost, 1, DungeonActivityLocation);
    }
    const auto enemies = EnemyIds(entry);
    if (!isSuccess) {
        // The loss closes the dungeon locally at once, without waiting for the resolve further
        // down.
        SetState(DungeonState::Deactivated);
        _analyticsHandler->SendStationFailed(scenarioId, stationId, enemies, enemiesKilled);
    } else {
        co_await TakeDungeonStartionReward(stationId, false);
        _analyticsHandler->SendStationPass(scenarioId, stationId, enemies, enemiesKilled);
    }
    // The new dungeon state is fetched before the player's progress; a failed resolve throws and
    // the progress refresh is skipped.
    co_await ProcessStateAndResolve(0);
    co_await environment.RefreshPlayerProgressAsync();
}

Tasks::Task<void> DungeonService::TakeDungeonStartionReward(std::string stationId, bool notify) {
    // The server call comes first, so when it throws the station is not counted as completed and
    // nothing is given.
    co_await _dependencies.environment->TakeDungeonStationRewardAsync(stationId);
    _completedStations.push_back(stationId);
    const auto* entry = GetScenarioEntry(stationId);
    // A station that is not in the current scenario stays completed but gives no items and no
    // victim points.
    if (entry) {
        co_await _dependencies.environment->GiveReward(
            Items::ItemPairArrayExtensions::ToInventoryItemPairs(entry->Reward.Items), notify);
        if (entry->IsVictim() && _dependencies.playerInfo)
            _dependencies.playerInfo->ActivityPoints().AddEntry(ActivityId::VictimKill, 1, "");
    }
    _haveToAnimateTransition = true;
}

// A resource station has no battle, so it is reported as a win with the player's present health,
// zero kills and zero aid kits. Neither _inBattle nor the flow is involved, and the reward is
// given with notify set, unlike after a battle.
Tasks::Task<void> DungeonService::ClaimResourceStationReward(
    std::shared_ptr<const DungeonStationClientConfig> station) {
    if (!station) throw std::invalid_argument("Attempt to stat battle on station which is null");
    const std::string stationId = station->StaticId;
    const std::uint32_t health = _dependencies.playerInfo ? _dependencies.playerInfo->CurrentHealth() : 0;
    co_await _dependencies.environment->SetDungeonStationResultAsync(true, health, stationId, 0, 0);
    co_await TakeDungeonStartionReward(stationId, true);
    _analyticsHandler->SendStationPass(_currentScenario ? _currentScenario->StaticId : std::string(),
                                       stationId, {}, 0);
    co_await ProcessStateAndResolve(0);
}

Tasks::Task<void> DungeonService::FinishScenarioLocation(std::string locationScenarioId, bool isSuccess) {
    const auto* entry = FindScenarioForLocationScenario(locationScenarioId);
    // An unknown or empty id ends quietly: nothing is reported and OnLocationScenarioComplete is
    // not raised. Past this line _currentScenario is set, because the entry was found in it.
    if (!entry) co_return;
    // Copied as strings ahead of the awaits, so the later steps do not depend on the entry still
    // being there.
    const std::string stationId = entry->Station.StaticId;
    const std::string scenarioId = _currentScenario->StaticId;
    const std::uint32_t health = _dependencies.playerInfo ? _dependencies.playerInfo->CurrentHealth() : 0;
    co_await _dependencies.environment->SetDungeonStationResultAsync(isSuccess, health, stationId, 0, 0);
    if (isSuccess) {
        co_await TakeDungeonStartionReward(stationId, false);
        _analyticsHandler->SendStationPass(scenarioId, stationId, {}, 0);
        SetStation(GetStationById(stationId));
    } else {
        SetState(DungeonState::Deactivated);
        _analyticsHandler->SendStationFailed(scenarioId, stationId, {}, 0);
    }
    co_await ProcessStateAndResolve(0);
    // Raised after success and failure alike, once the resolve is done, so listeners read the
    // updated state; an exception in an earlier step skips it.
    OnLocationScenarioComplete.Invoke();
}

Tasks::Task<void> DungeonService::DungeonPassAsync() {
    // Without the currency item passes count as disabled, and the call throws before the server is
    // asked.
    if (!_dungeonPassCurrency)
        throw std::logic_error(std::string("dungeon passes are disabled: no \"") + DungeonPassConfigId +
                               "\" product");
    co_await _dependencies.environment->DungeonPassAsync();
    // The local count drops by one, say from 3 to 2, after the server call has returned; a failed
    // call costs no pass here.
    _dungeonPassCurrency->SetCount(_dungeonPassCurrency->Count() - 1);
    co_await ProcessStateAndResolve(0);
}

Tasks::Task<bool> DungeonService::TryTakeDungeonStationAdReward(std::string dungeonId,
                                                                std::string stationId) {
    auto watched = co_await _dependencies.environment->TryShowDungeonAd();
    // No watched ad means no server call, and the caller gets false.
    if (!watched) co_return false;
    try {
        co_await _dependencies.environment->TakeDungeonStationAdRewardAsync(
            std::move(dungeonId), std::move(stationId), std::move(*watched));
    } catch (const GameShared::ExceptionWithCode& error) {
        // A refusal with a server code is logged and becomes false; other exceptions pass on to
        // the caller.
        Engine::Debug::LogError(error.what());
        co_return false;
    }
    co_return true;
}

// ---- the lobby's dungeon tab ----

bool DungeonService::IsDungeonShown() const {
    // Without an environment the tab counts as hidden; HideDungeon relies on this check before it
    // uses the environment.
    if (!_dependencies.environment) return false;
    return _dependencies.environment->NavigationScreen() == DungeonNavigationScreen::Dungeon;
}

void DungeonService::ShowDungeon(DungeonOpenType dungeonOpenType) {
    // Auto marks an opening by the program, such as the one in Leave, and is not sent as an enter
    // event.
    if (dungeonOpenType != DungeonOpenType::Auto)
        _analyticsHandler->SendDungeonEnter(_currentScenario ? _currentScenario->StaticId : std::string(),
                                            dungeonOpenType);
    // Remembered because HideDungeon picks the screen to go back to from the way the tab was
    // opened.
    _currentDungeonOpenType = dungeonOpenType;
    if (_dependencies.environment)
        _dependencies.environment->SetNavigationScreen(DungeonNavigationScreen::Dungeon, false);
}

void DungeonService::HideDungeon(bool onStartBattle) {
    if (!IsDungeonShown()) return;
    DungeonNavigationScreen screen = DungeonNavigationScreen::Map;
    switch (_currentDungeonOpenType) {
        case DungeonOpenType::Auto:
            screen = DungeonNavigationScreen::Map;
            break;
        case DungeonOpenType::GameMenuButton:
            screen = DungeonNavigationScreen::None;
            break;
        // Opened from the map point, closing leads back to the map, but a battle start leaves no
        // screen open.
        case DungeonOpenType::MapPointButton:
            screen = onStartBattle ? DungeonNavigationScreen::None : DungeonNavigationScreen::Map;
            break;
        case DungeonOpenType::ProfileButton:
            screen = DungeonNavigationScreen::Profile;
            break;
        default:
            throw std::out_of_range("DungeonOpenType " +
                                    std::to_string(static_cast<int>(_currentDungeonOpenType)));
    }
    _dependencies.environment->SetNavigationScreen(screen, false);
}

void DungeonService::Leave(bool lost) {
    // A loss must drop the station before the switch: RefreshCurrentStation keeps a station that
    // is set, so without this the lost one would stay current instead of the last completed or the
    // start station.
    if (lost) ClearStations();
    if (_dependencies.environment)
        _dependencies.environment->SetNavigationScreen(DungeonNavigationScreen::Map, true);
    switch (_state) {
        case DungeonState::NotAvailable:
            break;
        case DungeonState::Deactivated:
            HideDungeon(false);
            break;
        case DungeonState::Activated:
            RefreshCurrentStation();
            // Replaces the map selected above with the dungeon tab, so the player can go on to the
            // next station.
            ShowDungeon(DungeonOpenType::Auto);
            break;
    }
    // Ends the dungeon flow in every state, since StartStationBattle refuses to run until the flow
    // is out of the dungeon.
    if (_dungeonFlow) _dungeonFlow->ExecuteTransition(DungeonFlow::NotInDungeonTransition);
}

void DungeonService::LeaveFromTutorial() {
    // Unlike Leave, this changes no navigation screen and keeps a station that is already set.
    RefreshCurrentStation();
    if (_dungeonFlow) _dungeonFlow->ExecuteTransition(DungeonFlow::NotInDungeonTransition);
}

void DungeonService::ShowDungeonElapsedPopup() {
    if (!_dependencies.screens) return;
    _dependencies.screens->ShowInfoPopup("dungeons/info_dungeon_elapsed_title",
                                         "dungeons/info_dungeon_elapsed_text",
                                         "dungeons/info_dungeon_elapsed_ok", nullptr);
}

void DungeonService::FireAnalyticsEventDungeonEnter(const std::string& dungeonScenarioId,
                                                    DungeonOpenType dungeonOpenType) {
    // Sends the event for whatever type is passed, Auto included, and does not change the
    // remembered open type.
    _analyticsHandler->SendDungeonEnter(dungeonScenarioId, dungeonOpenType);
}

}  // namespace Gameplay::Dungeons
