// Finishing, the automatic completion, death, restart, replays and the scenario runs of locations.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/Lobby/Rating/IRatingManager.h"
#include "Gameplay/Location/Checkpoints/CheckpointsService.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Network/GameShared/ExceptionWithCode.h"
#include "Tasks/Waits.h"

namespace Gameplay::Location {

using Configuration::LocationConfig;

namespace {

// Formats a server time for the log lines, in UTC whatever the device's time zone. Fractions of a
// second are cut off: 15:04:05.900 is written as 15:04:05.
std::string TimeText(Meta::NetworkManager::ServerTime::DateTime time) {
    const std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(time));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &parts);
    return text;
}

}  // namespace

// Guards and error handling around FinishLocationSteps, which does the actual work. A location
// that is already complete, or whose finish has started, returns quietly without touching the
// server or the screens.
Tasks::Task<void> LocationManager::FinishLocationAsync(std::string locationId,
                                                       std::shared_ptr<LocationScenario> scenario,
                                                       std::optional<std::string> actorId, bool cheat,
                                                       bool isBackgroundAction) {
    Engine::Debug::Log("LocationManager FinishLocationAsync: " + locationId +
                       " scenario: " + (scenario ? scenario->ScenarioId : ""));
    if (IsCompleteLocation(locationId)) co_return;
    // Set before the first wait: a second start while this one awaits the server does nothing.
    if (std::find(_finishing.begin(), _finishing.end(), locationId) != _finishing.end()) {
        Engine::Debug::Log("LocationManager FinishLocationAsync already running for " + locationId);
        co_return;
    }
    // The entry is not taken out here, even when the finish fails, so a failed finish is not
    // repeated by the next automatic check.
    _finishing.push_back(locationId);
    // The session may end while the finish waits for the server or the trip: the finish keeps its manager
    // and stops quietly at its next step once the manager was disposed.
    const auto keepAlive = weak_from_this().lock();
    // Remembers the disposal count at the start. If it was 0 and a disposal raises it to 1,
    // DisposedSince(run) turns true and the finish stops.
    const auto run = _disposals;
    // The exception is carried out of the handler because C++ does not allow co_await inside a
    // catch block, and the lobby trip below has to be awaited.
    std::exception_ptr failure;
    try {
        co_await FinishLocationSteps(locationId, std::move(scenario), std::move(actorId), cheat,
                                     isBackgroundAction, run);
    } catch (...) {
        failure = std::current_exception();
    }
    // A failure after the disposal is dropped as well: the session it belongs to has ended, so no
    // log, popup or lobby trip follows.
    if (!failure || DisposedSince(run)) co_return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("LocationManager FinishLocationAsync failed ") + error.what());
    } catch (...) {
        Engine::Debug::LogError("LocationManager FinishLocationAsync failed");
    }
    // Comes before the trip and the popup, since the steps may have failed with the loading screen
    // still up.
    _screens->ForceHideLoading();
    if (!isBackgroundAction) {
        // A failed trip is only logged, so the error popup still appears and the caller receives
        // the original failure, not the one of the trip.
        try {
            co_await _services.moveToLobby();
        } catch (const std::exception& error) {
            Engine::Debug::LogError(std::string("LocationManager FinishLocationAsync lobby trip failed ") +
                                    error.what());
        }
        if (DisposedSince(run)) co_return;
    }
    _screens->ShowErrorPopup("popup/location_finish_error");
    std::rethrow_exception(failure);
}

void LocationManager::StartFinishLocation(std::string locationId, std::shared_ptr<LocationScenario> scenario,
                                          std::optional<std::string> actorId, bool isBackgroundAction) {
    // The lambda captures nothing and takes the task as a by-value parameter. The coroutine
    // therefore owns what it awaits and does not depend on the lambda object, which is destroyed
    // when this function returns.
    auto observe = [](Tasks::Task<void> finish) -> Tasks::Task<void> {
        try {
            co_await std::move(finish);
        } catch (...) {
            // The finish logged the failure and showed its popup.
        }
    };
    // The cheat flag is fixed to false here, so a finish started this way never runs the developer
    // steps.
    observe(FinishLocationAsync(std::move(locationId), std::move(scenario), std::move(actorId), false,
                                isBackgroundAction))
        .Forget();
}

// The order is: leave the room, report the action point, settle progress and rewards, level up,
// remove the protection, travel, announce. Each wait that more steps follow is succeeded by a
// DisposedSince check, because the session may have ended during it; a new wait needs one too. An
// exception from a step skips the rest and reaches FinishLocationAsync.
Tasks::Task<void> LocationManager::FinishLocationSteps(std::string locationId,
                                                       std::shared_ptr<LocationScenario> scenario,
                                                       std::optional<std::string> actorId, bool cheat,
                                                       bool isBackgroundAction, std::uint64_t run) {
    // May be nullptr for an unknown location. The finish then goes on, and only the level-up and
    // the customization stage, which read the config, are skipped.
    const auto config = LocationConfigById(locationId, true);
    _screens->HideNavigationPanel();
    if (!isBackgroundAction) _screens->ShowLoading("", "loading");
    (void)co_await _services.leaveRoom(false);
    if (DisposedSince(run)) co_return;
#if RV_DEVELOPER_COMMANDS
    // The conditional yields nullptr without the cheat flag, so the equipment service is looked up
    // only for a cheated finish.
    if (const auto equipment = cheat ? Live(_services.equipment) : nullptr)
        co_await equipment->CheatAddLocationEquipment(locationId);
    if (DisposedSince(run)) co_return;
#endif
    // A finish without a known actor is sent with an empty actor id, for example when
    // LocationCompleteActor found none.
    co_await _network->UseActionPointAsync(locationId, actorId.value_or(""));
    if (DisposedSince(run)) co_return;
#if RV_DEVELOPER_COMMANDS
    if (cheat) co_await _network->CheatSkipLocationAsync(locationId);
    if (DisposedSince(run)) co_return;
#endif

    bool isCompleted = false;
    // A destroyable location gets neither a reward nor an entry in CompleteLocations here. Its
    // save record is dropped and its completion is kept as a dialog variable: for the id "cave",
    // "cave_complete" is set to 1. Without a dialog service only the record is dropped.
    if (IsLocationDestroyable(locationId, isCompleted)) {
        ResetLocationProgress(locationId);
        if (const auto dialogs = Live(_services.dialogs))
            dialogs->SetGlobalVariableLocally(Engine::Format(DestroyableLocationCompleteFormat, locationId),
                                              1);
    } else {
        (void)co_await RefreshLocationProgressAsync(locationId);
        if (DisposedSince(run)) co_return;
        if (scenario) {
            // The server's reward call comes before the local grant: if it throws, the items are
            // not given to the player.
            co_await _network->TakeScenarioLocationRewardAsync(locationId);
            if (DisposedSince(run)) co_return;
            // This may remove the finished run from the stored list. The shared pointer held by
            // this coroutine keeps the run alive, so its rewards and id can still be read below.
            co_await RequestScenarioLocationsAsync();
            if (DisposedSince(run)) co_return;
            _services.giveReward(scenario->Rewards);
            if (const auto dungeons = Live(_services.dungeons))
                co_await dungeons->FinishScenarioLocation(scenario->ScenarioId, true);
            if (DisposedSince(run)) co_return;
        } else {
            // An ordinary location is entered in the completed list once, here, and earns glory
            // fragments instead of scenario rewards.
            Player().CompleteLocations.Add(locationId);
            std::int64_t glory = _configuration->LocationGloryFragments(locationId);
            // The VIP multiplier is applied in floating point and the result cut towards zero: 15
            // fragments times 1.5 give 22.5, so 22 are granted. A product that is not finite, or
            // reaches the 32-bit maximum, becomes 0; the test precedes the cast because converting
            // an out-of-range double to an integer is undefined.
            if (const auto multiplier = _configuration->VipCompleteLevelMultiplier()) {
                const double product = static_cast<double>(*multiplier) * static_cast<double>(glory);
                glory =
                    std::isfinite(product) && std::fabs(product) < std::numeric_limits<std::int32_t>::max()
                        ? static_cast<std::int64_t>(std::trunc(product))
                        : 0;
            }
            // Zero fragments, configured or left by the multiplication, grant nothing, so no toast
            // for an empty reward appears.
            if (glory >= 1)
                _services.giveReward(
                    {Items::InventoryItemPair("currency_glory_fragments", static_cast<std::int32_t>(glory))});
        }
    }
    // The level rises locally first; then the customization, the avatar and, if needed, the NFT
    // card go to the server one after another, with a frame between them. A refusal of one stops
    // the finish before the later ones.
    if (config && config->levelUpOnComplete) {
        Player().LevelUp();
        co_await Tasks::NextFrame();
        if (DisposedSince(run)) co_return;
        co_await _network->SetCustomizationAsync();
        if (DisposedSince(run)) co_return;
        co_await Tasks::NextFrame();
        if (DisposedSince(run)) co_return;
        co_await _network->SetAvatarAsync();
        if (DisposedSince(run)) co_return;
        if (_configuration->HaveToUpdateNftCard()) {
            co_await Tasks::NextFrame();
            if (DisposedSince(run)) co_return;
            co_await _network->SetNftCardAsync();
            if (DisposedSince(run)) co_return;
        }
    }
    // Sent only when the steps above went through, so a failed or abandoned finish does not count
    // as a location end in the analytics.
    Screens().FireEvent(::Services::Analytics::AnalyticEventId::LocationEnd,
                        {{::Services::Analytics::AnaliticParameterId::LocationId, locationId}});
    co_await _network->RemoveProtectionFromLocationAsync(locationId);
    if (DisposedSince(run)) co_return;
    // The stage is handed over before the lobby trip, so it is already waiting when the player
    // arrives.
    if (config && config->customizationStage != Configuration::CustomizationStage::None)
        _services.customization->SetWaitedCustomization(config->customizationStage);
    if (!isBackgroundAction) {
        co_await _services.moveToLobby();
        if (DisposedSince(run)) co_return;
        // The rating is requested only after a foreground finish of a scenario run, and not
        // awaited, so it does not delay the completion notice below.
        if (const auto rating = scenario ? Live(_services.rating) : nullptr)
            rating->RateUsIfNeededAsync().Forget();
    }
    // Set last, so that observers reacting to it find the progress and rewards settled and, in a
    // foreground finish, the trip done.
    Player().LastLocationCompletedObservable.SetValue(locationId);
}

// Decides by the location's complete mode whether it is done, then finishes it directly or through
// its completion popup. False means nothing was started: no config, manual completion, already
// complete, or the condition not met yet.
bool LocationManager::CheckLocationAutocomplete(const std::string& locationId) {
    const auto config = LocationConfigById(locationId, true);
    if (!config) return false;
    if (config->completeMode == LocationConfig::LocationCompleteMode::Manual ||
        IsCompleteLocation(locationId))
        return false;
    // A location without a scenario run is queried with an empty scenario id, here and in the
    // finish below.
    const auto scenario = GetLocationScenario(config->id);
    const std::string scenarioId = scenario ? scenario->ScenarioId : "";
    std::vector<LocationQuestInfo> main;
    // Only visible main quests count. Side quests and hidden ones neither hold the completion back
    // nor appear in the popup.
    for (auto& quest : LocationMissions(locationId, scenarioId, true))
        if (quest.IsVisible && quest.IsQuest && quest.IsMain) main.push_back(std::move(quest));
    switch (config->completeMode) {
        case LocationConfig::LocationCompleteMode::OnCompleteMainQuests:
            // The empty test is needed because all_of is true for an empty range: without it, a
            // location with no visible main quest would complete at once. With two main quests,
            // one completed, the result is false.
            if (main.empty() || !std::all_of(main.begin(), main.end(),
                                             [](const LocationQuestInfo& q) { return q.Completed; }))
                return false;
            break;
        // Here the dungeon tutorial alone decides. The main quests collected above still go to the
        // popup but are not required to be complete.
        case LocationConfig::LocationCompleteMode::OnCompleteTutorialDungeon:
            if (!_configuration->IsCompleteDungeonTutorial()) return false;
            break;
        default:
            throw std::out_of_range(
                Engine::Format("Unknown location CompleteMode {0}", static_cast<int>(config->completeMode)));
    }
    // Captures the run found now, so a popup closed later finishes this run even if the stored
    // list has changed since. The completing actor, by contrast, is looked up only when the finish
    // starts.
    auto finish = [this, locationId, scenario]() {
        auto actorId = LocationCompleteActor(locationId, scenario ? scenario->ScenarioId : "");
        StartFinishLocation(locationId, scenario, std::move(actorId), false);
    };
    // Without a configured screen the finish starts right away; otherwise the popup receives it as
    // a callback and decides when it runs.
    if (config->locationCompleteScreenId.empty())
        finish();
    else
        _screens->ShowLocationCompletePopup(config->locationCompleteScreenId, locationId, scenario,
                                            GetTemporaryLocationState(*config), std::move(main), finish);
    return true;
}

// Only the first quest marked as completing the location is considered. If that one has no actor,
// the search ends with a logged error and nullopt, and later quests are not tried.
std::optional<std::string> LocationManager::LocationCompleteActor(const std::string& locationId,
                                                                  const std::string& scenarioId) {
    for (const auto& quest : LocationQuests(locationId, scenarioId)) {
        if (!quest.CompletesLocation) continue;
        if (quest.InteractActorId) return quest.InteractActorId;
        Engine::Debug::LogError("LocationCompleteActor not found for locationId: " + locationId +
                                " scenarioId: " + scenarioId);
        return std::nullopt;
    }
    Engine::Debug::LogError("LocationCompleteQuiest not found for locationId: " + locationId +
                            " scenarioId: " + scenarioId);
    return std::nullopt;
}

void LocationManager::TakeCompletedQuestMissions(const LocationQuestInfo& quest) {
    for (const auto& mission : quest.Missions) TakeCompletedMissionReward(mission);
}

// Skips missions that are unfinished or already rewarded, so a whole quest can be passed through
// TakeCompletedQuestMissions whatever the state of its missions. The request to the quest service
// is not awaited.
void LocationManager::TakeCompletedMissionReward(const LocationQuestInfo& mission) {
    if (!mission.Completed || mission.RewardTaken) return;
    if (const auto quests = Live(_services.quests)) quests->TakeQuestReward(mission.ID, false).Forget();
    if (mission.HasReward) _screens->ShowRewardNotification(mission.RewardItems);
}

// Shows the lose screen at once and leaves the reports running behind it. Only a scenario run is
// reported: the server is told of the failure, and the dungeon service gets false where a
// successful finish passes true.
void LocationManager::OnDeathOnLocation() {
    _screens->ShowLoseScreen();
    if (_currentLocationScenario) {
        _network->FailEventLocationAsync(_currentLocationScenario->LocationId).Forget();
        if (const auto dungeons = Live(_services.dungeons))
            dungeons->FinishScenarioLocation(_currentLocationScenario->ScenarioId, false).Forget();
    }
}

// Tries the checkpoint if asked, otherwise restarts the whole location on the server; either way
// the progress is refreshed at the end, so the stored copy matches the new state. Exceptions other
// than ExceptionWithCode leave before that refresh and reach the caller.
Tasks::Task<void> LocationManager::RestartLocationAsync(std::string locationId, bool useCheckpoint) {
    // A flag instead of a restart inside the handler, since a catch block cannot co_await.
    bool restart = !useCheckpoint;
    if (useCheckpoint) {
        try {
            co_await CheckpointsService().UseCheckpointAsync(locationId);
        } catch (const GameShared::ExceptionWithCode& error) {
            Engine::Debug::Log(std::string("LocationManager UseCheckpointAsync catch exception ") +
                               error.what());
            // Not found: no checkpoint to use. Any other refusal leaves it unknown whether the checkpoint
            // was used, so the location restarts whole instead of going on from neither.
            restart = true;
        }
    }
    if (restart) {
        Engine::Debug::Log("LocationManager Checkpoint not found, restarting location");
        co_await _network->RestartLocationAsync(locationId);
    }
    (void)co_await RefreshLocationProgressAsync(locationId);
}

// Drops the player's save record of the location and nothing else; the completed list stays as it
// is. A location without a record is left alone.
void LocationManager::ResetLocationProgress(const std::string& locationId) {
    auto& saves = Player().LocationsSaveData;
    for (std::size_t i = 0; i < saves.size(); ++i) {
        // Empty entries in the list are skipped. Returning right after the removal matters,
        // because RemoveAt shifts the later entries and the index would no longer fit.
        if (saves[i] && saves[i]->locationId == locationId) {
            saves.RemoveAt(i);
            return;
        }
    }
}

// Forgets the location entirely for the player: its completion, its save record and its role as
// last completed or current location.
void LocationManager::RemoveLocationSaveData(const std::string& locationId) {
    Engine::Debug::Log("LocationManager RemoveLocationSaveData " + locationId);
    auto& player = Player();
    player.CompleteLocations.Remove(locationId);
    // The two observables are cleared only if they name this location, so removing the record of
    // one location does not disturb another that is current.
    if (player.LastLocationCompletedObservable.Value() == locationId)
        player.LastLocationCompletedObservable.SetValue("");
    ResetLocationProgress(locationId);
    if (player.CurrentLocationObservable.Value() == locationId) player.CurrentLocationObservable.SetValue("");
}

std::int32_t LocationManager::GetLocationReplay(const std::string& locationId) const {
    if (locationId.empty())
        throw std::invalid_argument(
            "Attempt to get location replay count with location id which is null or empty");
    // A location never replayed answers 0 and gets no entry; the first AddLocationReplay stores 1.
    const auto it = _locationsReplayed.find(locationId);
    return it == _locationsReplayed.end() ? 0 : it->second;
}

void LocationManager::AddLocationReplay(const std::string& locationId) {
    if (locationId.empty())
        throw std::invalid_argument("Attempt to add location replay with location id which is null or empty");
    const std::int32_t count = GetLocationReplay(locationId) + 1;
    _locationsReplayed[locationId] = count;
    Engine::Debug::Log(
        Engine::Format("LocationManager AddLocationReplay: {0} | Count: {1}", locationId, count));
}

bool LocationManager::IsReplayLocationAvailable() const {
    const auto blood = Player().Inventory().GetItemOrCreate("currency_blooddrop");
    return blood->Count() <= ModuleConfig().BloodMinimumForRestart();
}

// Brings the stored runs in line with the server's list. With A and B stored and the server
// listing B unchanged and a new C, B is updated in place, C appended and A removed. Standard
// exceptions end here in the log, so callers such as the finish carry on with the runs they have.
Tasks::Task<void> LocationManager::RequestScenarioLocationsAsync() {
    try {
        const auto response = co_await _network->GetScenarioLocationsAsync();
        // No answer leaves the stored runs and the next run untouched, unlike an answer with an
        // empty list, which removes every run.
        if (!response) co_return;
        for (const auto& record : response->Locations) {
            // Location, scenario id and creation time together identify a run. On a match the
            // existing object is updated, so everyone holding it, such as the current location,
            // sees the new state. The same scenario created anew is a different run and gets a new
            // object.
            auto existing = GetLocationScenario(record.LocationStaticId);
            if (existing && existing->ScenarioId == record.ScenarioId &&
                existing->CreatedAt == record.CreatedAt) {
                existing->SetState(record);
                Engine::Debug::Log(Engine::Format("LocationManager set scenario {0} {1}",
                                                  existing->ScenarioId, TimeText(existing->CreatedAt)));
                continue;
            }
            auto scenario = std::make_shared<LocationScenario>(
                record, _configuration->TimeForScenario(record.LocationStaticId),
                _configuration->ScenarioRewards(record.ScenarioId), _network->ServerTime());
            // A replaced run keeps its position and an unknown one goes to the end, which
            // preserves the storage order and one run per location.
            auto slot =
                std::find_if(_scenarioLocations.begin(), _scenarioLocations.end(),
                             [&](const auto& entry) { return entry.first == record.LocationStaticId; });
            if (slot != _scenarioLocations.end())
                slot->second = scenario;
            else
                _scenarioLocations.emplace_back(record.LocationStaticId, scenario);
            Engine::Debug::Log(Engine::Format("LocationManager add scenario {0} {1}", scenario->ScenarioId,
                                              TimeText(scenario->CreatedAt)));
        }
        // Runs after the additions, so it has only to drop locations the answer no longer names. A
        // removed run lives on while someone still holds its pointer.
        std::erase_if(_scenarioLocations, [&](const auto& entry) {
            const bool listed =
                std::any_of(response->Locations.begin(), response->Locations.end(),
                            [&](const auto& record) { return record.LocationStaticId == entry.first; });
            if (!listed)
                Engine::Debug::Log(Engine::Format("LocationManager remove scenario {0} {1}",
                                                  entry.second->ScenarioId,
                                                  TimeText(entry.second->CreatedAt)));
            return !listed;
        });
        if (response->NextLocationScenario)
            Engine::Debug::Log(Engine::Format("LocationManager next scenario {0} {1}",
                                              response->NextLocationScenario->LocationStaticId,
                                              TimeText(response->NextLocationScenario->StartTime)));
        // Assigned even when the answer announces nothing, which clears an earlier announcement.
        _nextLocationScenario = response->NextLocationScenario;
    } catch (const GameShared::ExceptionWithCode& error) {
        // LocationIsNotReady is accepted as an ordinary answer and passes without a log entry;
        // other codes are logged as errors.
        if (error.Code != GameShared::RpcErrorCode::LocationIsNotReady)
            Engine::Debug::LogError(std::string("GetScenarioLocationsAsync catch ExceptionWithCode ") +
                                    error.what() + "\n");
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("GetScenarioLocationsAsync catch Exception ") + error.what() +
                                "\n");
    }
}

Tasks::Task<void> LocationManager::ScenarioPassAsync() {
    // Taken before the wait: a new Configure meanwhile does not move the spend to another item.
    const auto pass = _scenarioPassCurrency;
    // Checked before the call, so the server does not start a run for which no item could be
    // spent.
    if (!pass)
        throw std::logic_error(std::string("LocationManager has no in-app product ") + ScenarioPassConfigId);
    // A refusal arrives as an exception and skips the line below, so the count drops, say from 3
    // to 2, only after the server has accepted.
    co_await _network->ScenarioPassAsync();
    pass->SetCount(pass->Count() - 1);
}

}  // namespace Gameplay::Location
