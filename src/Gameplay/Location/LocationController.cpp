/*
 * Runs a loaded location from Initialize to Deinitialize. Each frame Tick decides whether gameplay
 * runs or pauses, then lets two countdown timers trigger the popup checks and the position send.
 * Events feed the rest: a completed trigger starts a delayed save, and a completed quest changes
 * actors and raises a flag that Tick reads later. The save record is found or created once in
 * Initialize and shared with the player's list, and _isInitialized guards the entry points that
 * may run after the location has ended.
 */
#include "Gameplay/Location/LocationController.h"

#include <stdexcept>

#include "Core/Effects/IEffectsController.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Gameplay/Saving/Data/LocationSaveData.h"
#include "Network/GrainInterfaces/QuestActionFactory.h"
#include "Tasks/Waits.h"

namespace Gameplay::Location {

using Core::Gameplay::States::StateNames;
using Saving::Data::DateTimeValue;
using Saving::Data::LocationSaveData;
using Actions = GrainInterfaces::QuestActionFactory;

namespace {

// An actor without a current state counts as not dead.
bool IsDead(Core::Gameplay::ActorSystem::IActor& actor) {
    const auto* state = actor.States().Current();
    return state && state->Id() == StateNames::Dead;
}

}  // namespace

LocationController::~LocationController() = default;

void LocationController::Initialize(Dependencies services) {
    if (_isInitialized) return;
    // The quest service and the effects may be missing, the rest may not. The check comes before
    // any member changes, so a refused call leaves the component uninitialized.
    if (!services.locationManager || !services.network || !services.playerInfo || !services.actorManager ||
        !services.gameplayManager || !services.environment)
        throw std::invalid_argument("LocationController Initialize without its services");
    _isInitialized = true;
    _services = std::move(services);
    // Needs _services in place, and must precede InitializeEffects, which reads the record.
    _saveData = GetOrCreateSaveData();
    // The slow timer keeps its value: 0 at first, so the first counted frame sends the position.
    _activityTimerFast = LocationActivityPeriodFast;
    InitializeEffects();
    _triggerCompleted = _services.locationManager->LocationEvents().OnTriggerCompleted.Subscribe(
        [this](const Core::Gameplay::InteractionSystem::InteractEventArgs&) { UpdateProgress(); });
    if (auto* quests = _services.questService)
        _questUpdated = quests->OnQuestUpdated.Subscribe([this](Progression::Quest::ILocationQuest& quest) {
            // Filled by position in the field order of LocationQuestUpdate; completed and
            // rewardTaken are both bool, so swapping them would still compile.
            OnQuestUpdated({quest.ID(), quest.LocationId(), quest.Completed(), quest.RewardTaken(),
                            quest.CompleteActions()});
        });
}

void LocationController::InitializeEffects() {
    if (m_effectsController && _saveData) m_effectsController->Initialize(_saveData->effects);
}

void LocationController::Deinitialize() {
    if (!_isInitialized) return;
    // Cleared before the event is raised, so a handler that leads back here finds nothing to do,
    // and a save still waiting in SaveAfterDelay gives up.
    _isInitialized = false;
    _services.locationManager->LocationEvents().BeforeLocationDestroyed();
    _triggerCompleted = {};
    _questUpdated = {};
}

// Without a scenario, the first record with the location's id is reused whatever its date. With
// one, scenario id and creation time must both match: a record of scenario S made at T1 is removed
// when the current run of S was created at T2, and a new one is added.
std::shared_ptr<LocationSaveData> LocationController::GetOrCreateSaveData() {
    auto& player = *_services.playerInfo;
    auto& manager = *_services.locationManager;
    const std::string locationId = manager.CurrentLocationId();
    const auto& scenario = manager.CurrentLocationScenario();
    auto& saves = player.LocationsSaveData;
    for (std::size_t i = 0; i < saves.size(); ++i) {
        const auto& save = saves[i];
        if (!save || save->locationId != locationId) continue;
        if (!scenario) return save;
        if (save->scenarioId == scenario->ScenarioId && save->createdAt.Value == scenario->CreatedAt)
            return save;
        // A record of an older run of the scenario.
        saves.RemoveAt(i);
        // The removal ends the loop at once, as the index and the save reference no longer fit the
        // changed list.
        break;
    }
    auto created = scenario ? std::make_shared<LocationSaveData>(locationId, scenario->ScenarioId,
                                                                 DateTimeValue::Utc(scenario->CreatedAt))
                            : std::make_shared<LocationSaveData>(
                                  locationId, "", DateTimeValue::Local(Engine::Clock::LocalNow().time));
    saves.Add(created);
    return created;
}

void LocationController::Update() {
    Tick(Engine::Time::DeltaTime());
}

void LocationController::Tick(float deltaTime) {
    if (!_isInitialized) return;
    auto& actors = *_services.actorManager;
    auto& gameplay = *_services.gameplayManager;
    auto& manager = *_services.locationManager;
    actors.RefreshActorsOnScene(true, false);
    const bool blocked = _services.environment->RefreshInputBlockedByUI();
    const auto& flow = manager.UiFlow();
    // The timers don't count down on paused frames, so their periods measure play time, not wall
    // time.
    if (!flow || !flow->IsInMainLoop() || blocked) {
        gameplay.Pause();
        return;
    }
    auto* player = actors.GetPlayerActor();
    if (!player || IsDead(*player)) return;
    // Health can reach 0 before the state changes. This frame sets the Dead state and pauses;
    // later frames leave at the IsDead check above.
    if (_services.playerInfo->CurrentHealth() == 0) {
        actors.SetActorState(*player, StateNames::Dead);
        gameplay.Pause();
        return;
    }
    gameplay.Resume();
    gameplay.Refresh(deltaTime);
    // Both timers go on falling while saving is blocked, so overdue checks run on the first free
    // frame. A fast timer at 0.2 after a 3 s interaction stands at -2.8 and is then reset to 1,
    // without making up the missed checks.
    _activityTimerFast -= deltaTime;
    _activityTimerSlow -= deltaTime;
    if (IsSaveBlocked()) return;
    actors.RefreshActorsOnScene(false, true);
    if (_activityTimerFast > 0.0f && _activityTimerSlow > 0.0f) return;

    auto& environment = *_services.environment;
    if (_activityTimerFast < 0.0f) {
        _activityTimerFast = LocationActivityPeriodFast;
        // The flag is cleared only when neither call reports true; otherwise the same checks come
        // round again after the next fast period.
        if (_haveToCheckQuestsComplete) {
            if (environment.TryOpenQuestComplete()) return;
            if (environment.CheckLocationAutocomplete()) return;
            _haveToCheckQuestsComplete = false;
        }
        if (environment.CheckCurrentLocationExpired()) return;
        if (environment.TryShowShareBloodPopup()) return;
    }
    // An early return above leaves this timer negative, so its work is put off to a later frame
    // rather than lost.
    if (_activityTimerSlow < 0.0f) {
        _activityTimerSlow = LocationActivityPeriodSlow;
        // A player standing still has nothing to send (and the send's task is not made).
        if (PositionToSend()) TrySendPosition().Forget();
        environment.TryShowDailyCheckIn();
    }
}

std::optional<Engine::Vector3> LocationController::PositionToSend() const {
    if (!_isInitialized || !_services.locationManager->CurrentLocationConfig()) return std::nullopt;
    auto* player = _services.actorManager->GetPlayerActor();
    auto* object = player ? player->ActorObject() : nullptr;
    if (!object) return std::nullopt;
    const Engine::Vector3 position = object->GetTransform()->Position();
    // Measured from the last sent position, not the last frame, so small steps add up. From
    // (0,0,0), a player at (1,0,0) is not sent, as the distance equals the threshold; at (1.5,0,0)
    // it is.
    if (_lastSentPosition &&
        Engine::Vector3::Distance(*_lastSentPosition, position) <= SendPositionMinThreshold)
        return std::nullopt;
    return position;
}

Tasks::Task<void> LocationController::TrySendPosition() {
    const auto position = PositionToSend();
    if (!position) co_return;
    _lastSentPosition = position;
    try {
        co_await _services.network->SetLocationPlayerPositionAsync(
            _services.locationManager->CurrentLocationConfig()->id,
            GameShared::Config::SharedVector3(position->x, position->y, position->z));
    } catch (const Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        Engine::Debug::LogWarning(
            Engine::Format("LocationController SetLocationPlayerPosition refused: {0}", error.what()));
    }
}

void LocationController::UpdateProgress() {
    // Each call makes earlier waits stale. Three points completed within the delay start waits 1,
    // 2 and 3, and only wait 3 still matches the counter and saves.
    const std::uint64_t generation = ++_saveGeneration;
    SaveAfterDelay(generation).Forget();
}

Tasks::Task<void> LocationController::SaveAfterDelay(std::uint64_t generation) {
    // Taken before the wait because the component may be destroyed during it; the token is then
    // tested first, before any member is read.
    const auto destroyed = DestroyCancellationToken();
    co_await Tasks::Delay(std::chrono::duration<double>(SaveDelaySeconds),
                          Tasks::DelayType::UnscaledDeltaTime);
    // A newer completion restarted the wait, or the location is gone.
    if (destroyed.IsCancellationRequested() || generation != _saveGeneration || !_isInitialized) co_return;
    // A blocked save is not queued; the next completed trigger starts a new wait.
    if (!IsSaveBlocked()) DoDataSaving();
}

void LocationController::DoDataSaving() {
    if (_saveData) _services.environment->SaveLocationState(*_saveData, m_effectsController);
}

// Also holds back the timed checks and the position send in Tick, not just the save.
bool LocationController::IsSaveBlocked() const {
    if (_services.playerInfo->CurrentHealth() == 0) return true;
    for (auto* actor : _services.actorManager->Actors())
        if (actor && actor->OnInteraction()) return true;
    return false;
}

void LocationController::OnQuestUpdated(const LocationQuestUpdate& quest) {
    if (!_isInitialized) return;
    const auto& config = _services.locationManager->CurrentLocationConfig();
    if (!config || !quest.completed) return;
    if (quest.locationId != config->id && quest.locationId != config->questsListLocationKey) return;
    if (quest.rewardTaken) return;
    // Set before the actions run, so the checks still follow if one of them throws.
    _haveToCheckQuestsComplete = true;
    for (const auto& action : quest.completeActions) ExecuteQuestAction(action.get());
}

void LocationController::ExecuteQuestAction(const GrainInterfaces::IQuestAction* action) {
    auto& actors = *_services.actorManager;
    // Changes no actor here; the flag set in OnQuestUpdated makes Tick call
    // CheckLocationAutocomplete.
    if (dynamic_cast<const Actions::CompleteLocationAction*>(action)) return;
    if (const auto* enabled = dynamic_cast<const Actions::SetActorEnabledAction*>(action)) {
        actors.SetActorEnabled(enabled->ActorId, enabled->EnableStatus);
        return;
    }
    if (const auto* exist = dynamic_cast<const Actions::SetActorExistAction*>(action)) {
        actors.SetActorExist(exist->ActorId, exist->ExistStatus);
        return;
    }
    if (const auto* interacted = dynamic_cast<const Actions::SetActorInteractedAction*>(action)) {
        actors.SetActorInteracted(interacted->ActorId, interacted->InteractedStatus);
        return;
    }
    // A null action ends here too, since each cast above gives null for it.
    throw std::out_of_range(
        Engine::Format("Unknown quest action {0}", action ? std::string(typeid(*action).name()) : "null"));
}

void LocationController::OnDestroy() {
    Engine::Debug::Log("Location destroyed");
    // Does nothing if the location was already deinitialized, so the before-destroyed event isn't
    // raised twice for one run.
    Deinitialize();
}

}  // namespace Gameplay::Location
