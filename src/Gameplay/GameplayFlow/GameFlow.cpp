/*
 * Drives a play session through three states: init restores where the player was, the location
 * state performs one trip per entry, and exit closes play down. The destination does not travel
 * with the transition: callers first store it in the location manager, then fire the transition,
 * and the location state reads it back on entry. An empty location id means the lobby throughout.
 * The states share the player's stored location and battle record, which init may clear before the
 * first trip and the location state consumes after loading. Nearly all steps suspend, so
 * cancellation is checked again after waits.
 */
#include "Gameplay/GameplayFlow/GameFlow.h"

#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Graphics/GraphicsManager.h"
#include "Core/Media/MusicMessages.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/SetAside.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/GameplayMessages.h"
#include "Gameplay/Location/LocationConstants.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseButtonPanel.h"
#include "Gameplay/LocationWorld/AppLocationEnvironment.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Gameplay/Shop/IOffersService.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/IntroHandler.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/SharedVectorUtils.h"

namespace Gameplay::GameplayFlow {

namespace {

using Meta::AccountManager::AccountPrefsManager;

// Init resets the progress of this location for old saves that have not completed it.
constexpr const char* FirstStoryLocationId = "location1";

// Finds the flow through the running session instead of a kept pointer, so code that resumes after
// a wait gets the flow of the session running then. It throws std::logic_error when there is none,
// so callers either catch it or check the session first.
std::shared_ptr<GameFlow> CurrentGameFlow() {
    auto instance = GameplayServices::Instance();
    if (!instance) throw std::logic_error("GameFlow: no gameplay session is running");
    auto flow = std::dynamic_pointer_cast<GameFlow>(instance->GameFlow());
    if (!flow) throw std::logic_error("GameFlow: the gameplay session has no game flow");
    return flow;
}

// The lobby's first tab: the dungeons when the last location scenario belongs to a dungeon, else the map.
Lobby::Navigation::LobbyScreenType LobbyScreenAfterArrival() {
    // The services are looked up with TryGetService, so a session that lacks one of them falls
    // through to the map instead of throwing. The panel set-up in EnterAsync calls this after a
    // lobby arrival.
    auto instance = GameplayServices::Instance();
    const auto dungeons = instance ? instance->Services().TryGetService<Dungeons::DungeonService>() : nullptr;
    const auto locations =
        instance ? instance->Services().TryGetService<Location::LocationManager>() : nullptr;
    if (dungeons && locations && dungeons->IsAvailable() &&
        dungeons->TryFindScenarioForLocationScenario(locations->LastLocationScenarioId()))
        return Lobby::Navigation::LobbyScreenType::Dungeon;
    return Lobby::Navigation::LobbyScreenType::Map;
}

// Without a message bus the message is dropped silently; senders here do not depend on it being
// received.
template <class M>
void SendOnBus(const M& message) {
    if (auto bus = Core::App::MessageBus()) bus->SendMessage(message);
}

// Used both after a normal arrival and after a failed one. It does nothing when the app has no UI
// manager.
void ForceHideLoadingScreen() {
    if (auto ui = Core::App::UIManager()) ui->LoadingManager().ForceHideLoading();
}

}  // namespace

// ---- GameFlow ----

GameFlow::GameFlow(Tasks::CancellationToken token) : BaseFlow(std::move(token)) {
    Build();
}

// The location state's transition to itself is what makes a trip from one place to another
// possible: it runs OnExit, which unloads the old place, and then OnEnter, which loads the new
// one. The exit state gets no outgoing transition, so nothing leads back into play from it.
void GameFlow::Build() {
    auto init = CreateState<GameplayInitState>();
    auto location = CreateState<LocationState>();
    auto exit = CreateState<ExitGameplayState>();
    init->AddTransition(ToLocationTransitionKey, location);
    location->AddTransition(ToLocationTransitionKey, location);
    init->AddTransition(ExitGameplayTransitionKey, exit);
    location->AddTransition(ExitGameplayTransitionKey, exit);
    SetEntryState(init);
}

// Moves the player by storing the destination and then running the transition that reads it.
// Returns false, with no transition started, when the location manager refuses the target. For
// example, an empty key with no enter point, as the recovery after a failed entry passes, is a
// trip to the lobby.
Tasks::Task<bool> GameFlow::TryMoveToLocationAsync(std::string targetLocationKey,
                                                   std::optional<std::string> enterPointActorId,
                                                   std::string loadingLocalizationKey) {
    // The coroutine frame holds this reference, so the flow outlives the waits below even if the
    // session lets go of it meanwhile.
    auto self = shared_from_this();
    Engine::Debug::Log("TryMoveToLocationAsync " + targetLocationKey);
    auto locationManager = GameplayServices::LocationManager();
    auto accepted = co_await locationManager->TrySetTargetLocationAsync(targetLocationKey, false);
    if (!accepted) co_return false;
    // Written after the target is accepted, so a refused trip leaves the previous values alone,
    // and before the transition, because EnterAsync reads the loading text from the manager. A
    // missing enter point is stored as an empty string, which replaces the one from an earlier
    // trip.
    locationManager->SetLocationEnterPoint(enterPointActorId.value_or(""));
    locationManager->SetLoadingLocalizationKey(std::move(loadingLocalizationKey));
    co_await ExecuteTransitionAsync(ToLocationTransitionKey);
    co_return true;
}

// Restarts the current location by resetting its progress, refreshing the player's progress and
// travelling to the same id again. With clearProgress false, the RestartLocationAsync call and the
// replay count are skipped, but the progress reset and the trip still happen; useCheckpoint then
// has no effect.
Tasks::Task<void> GameFlow::ReplayLocationAsync(bool clearProgress, bool useCheckpoint) {
    auto self = shared_from_this();
    auto locationManager = GameplayServices::LocationManager();
    // Copied before the location is deinitialised, since the later calls all need the id of the
    // place being replayed.
    const auto currentLocationId = locationManager->CurrentLocationId();
    locationManager->DeinitializeLocation();
    if (clearProgress) co_await locationManager->RestartLocationAsync(currentLocationId, useCheckpoint);
    locationManager->ResetLocationProgress(currentLocationId);
    co_await AccountPrefsManager::RefreshPlayerProgressDtoAsync();
    // Looked up again after the waits: if the session has ended by now, this throws instead of
    // travelling, and no replay is counted.
    co_await CurrentGameFlow()->TryMoveToLocationAsync(currentLocationId, std::nullopt,
                                                       DefaultLoadingLocalizationKey);
    if (clearProgress) locationManager->AddLocationReplay(currentLocationId);
}

// Shuts the flow down in a fixed order: the exit transition has to be started before Stop and
// Dispose, which end the flow that runs it. The self reference keeps the object alive until the
// last of these calls returns.
void GameFlow::ExitGameplay() {
    auto self = shared_from_this();
    ExecuteTransition(ExitGameplayTransitionKey);
    Stop();
    Dispose();
}

// ---- GameplayInitState ----

Tasks::Task<void> GameplayInitState::OnEnter(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await FlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    co_await Init(token);
}

// Decides where play resumes. It first looks for a PvP fight to rejoin; if none is found, it
// checks the stored location and sets it as the target, or clears it so that the player lands in
// the lobby. Account transfer status and unfinished customization are handled next, and the first
// trip is requested last.
Tasks::Task<void> GameplayInitState::Init(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await Tasks::Delay(std::chrono::milliseconds(100), Tasks::DelayType::DeltaTime);
    if (token.IsCancellationRequested()) co_return;

    // Only an intro still in the scene: asking IntroHandler::Instance would make one.
    for (auto* intro : Engine::Object::FindObjectsOfType<Meta::AccountManager::IntroHandler>(true))
        if (intro->GetGameObject()->Name() == Meta::AccountManager::IntroHandler::ObjectName)
            intro->Destroy();

    // A missing save counts as version 0, so it is treated like an old one below.
    const auto save = Saving::SavingManager::CurrentPlayerData();
    const int version = save ? save->version : 0;
    Engine::Debug::Log(Engine::Format("CurrentPlayerData.version: {0}", version));

    auto locationManager = GameplayServices::LocationManager();
    // With version 0 and location1 unfinished, its progress is reset; with version 1, or with
    // location1 completed, it is left as it is.
    if (version < 1 && !locationManager->IsCompleteLocation(FirstStoryLocationId))
        locationManager->ResetLocationProgress(FirstStoryLocationId);

    // Asked before the stored location is touched, because any answer other than NotFoundPvp skips
    // both the restoring below and the transition at the end. This state then requests no trip
    // itself.
    const auto pvp = co_await GameplayServices::OnlineRoomsManager()->TryReconnectToPvpAsync();
    if (token.IsCancellationRequested()) co_return;

    if (pvp == Online::ReconnectingToPvpState::NotFoundPvp) {
        // The stored id passes three filters in turn: it must have a configuration, must not be
        // overruled by a dungeon battle, and must be accepted by the location manager. Failing one
        // empties the stored value, and the lobby entry follows.
        auto playerInfo = GameplayServices::PlayerInfo();
        auto locationId = playerInfo->CurrentLocationObservable.Value();
        if (!locationId.empty() && !locationManager->LocationConfigById(locationId, false)) {
            // A damaged or foreign save: the player starts in the lobby, as without a stored location, and
            // the id is not kept as visited; the rest of the save stays.
            Engine::Debug::LogError("GameplayInitState the saved location " +
                                    Engine::QuotedForLog(locationId) +
                                    " is not in the configuration; the player starts in the lobby");
            playerInfo->VisitedLocations.Remove(locationId);
            playerInfo->CurrentLocationObservable.SetValue("");
            locationId.clear();
        }
        // Just the stored location is cleared here, not the battle record: TryLoadBattleStateData
        // needs the record after the lobby entry to start the station battle.
        const auto& battle = playerInfo->BattleStateData();
        if (battle && battle->DungeonBattleStateData &&
            GameplayServices::DungeonService()->ShouldLoadToBattle(*battle)) {
            // The dungeon battle is resumed from the lobby.
            playerInfo->CurrentLocationObservable.SetValue("");
            // The emptied id also skips the target request below, so the old location is not
            // loaded ahead of the battle.
            locationId.clear();
        }
        if (!locationId.empty()) {
            const bool accepted = co_await locationManager->TrySetTargetLocationAsync(locationId, false);
            if (token.IsCancellationRequested()) co_return;
            if (!accepted) playerInfo->CurrentLocationObservable.SetValue("");
        }
    }

    // The server is asked only for accounts that are neither temporary nor already transferred;
    // without a game network the status stays as it was.
    if (!AccountPrefsManager::IsTempAccount() && !AccountPrefsManager::IsTransferred()) {
        if (auto network = Core::App::GameNetwork()) {
            AccountPrefsManager::SetTempTransferStatus(co_await network->CheckTransferStatusAsync());
        }
    }

    co_await Tasks::Delay(std::chrono::milliseconds(100), Tasks::DelayType::DeltaTime);
    if (token.IsCancellationRequested()) co_return;

    co_await GameplayServices::CustomizationController()->ApplyUncompletedCustomization();

    // The token is read again because the customization call above may have suspended for long
    // enough for the session to end.
    if (!token.IsCancellationRequested() && pvp == Online::ReconnectingToPvpState::NotFoundPvp)
        RequestTransition(GameFlow::ToLocationTransitionKey);
}

// ---- LocationState ----

Tasks::Task<void> LocationState::OnEnter(Tasks::CancellationToken token) {
    // Runs the trip inside a guard, so that an exception during loading ends this entry normally
    // and recovery can take over. The error is logged here and not passed on to the flow.
    auto self = shared_from_this();
    co_await FlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    // Read before the trip and kept outside the try block, so recovery knows which destination
    // failed. It stays empty for the lobby and when no session runs.
    std::string targetId;
    std::exception_ptr failure;
    try {
        if (auto instance = GameplayServices::Instance())
            targetId = GameplayServices::LocationManager()->TargetLocationId();
        co_await EnterAsync(token);
    } catch (const std::exception& error) {
        Engine::Debug::LogError(Engine::Format("{0} OnEnter catch error {1}\n{2}", FullName(), error.what(),
                                               Engine::StackTrace()));
        failure = std::current_exception();
    } catch (...) {
        Engine::Debug::LogError(
            Engine::Format("{0} OnEnter catch error {1}\n{2}", FullName(), "unknown", Engine::StackTrace()));
        failure = std::current_exception();
    }
    // Not awaited: recovery runs another transition, which has to come after this entry, so
    // waiting for it here would hold the entry open. A cancelled entry gets no recovery, since the
    // flow is being left anyway.
    if (failure && !token.IsCancellationRequested())
        RecoverFromFailedEnterAsync(std::move(targetId)).Forget();
}

// Takes down the loading screen, tries the lobby once and then shows the error. If location1
// fails, the trip uses an empty id; should that lobby entry fail as well, its own recovery
// receives an empty id and makes no further trip, so the two cannot chase each other endlessly.
Tasks::Task<void> LocationState::RecoverFromFailedEnterAsync(std::string failedTargetId) {
    auto self = shared_from_this();
    ForceHideLoadingScreen();
    // The lobby itself failed: another trip there would fail the same way.
    if (!failedTargetId.empty()) {
        // The trip starts once this entry has ended.
        co_await Tasks::NextFrame();
        // A trip that throws is logged here so that the code below still hides the loading screen
        // and shows the popup.
        try {
            if (GameplayServices::Instance()) {
                co_await CurrentGameFlow()->TryMoveToLocationAsync("", std::nullopt,
                                                                   GameFlow::DefaultLoadingLocalizationKey);
            }
        } catch (const std::exception& error) {
            Engine::Debug::LogError(Engine::Format("{0} lobby trip after a failed entry catch error {1}",
                                                   FullName(), error.what()));
        }
        // Needed a second time because the lobby trip may have put up a loading screen of its own.
        ForceHideLoadingScreen();
    }
    Location::AppLocationEnvironment::ShowLocationErrorPopup(EnterErrorTextKey);
}

// Performs one arrival. The lobby branch applies waiting customization and starts the lobby music;
// the location branch loads, sets up and places the player. Both then try to resume a battle,
// reveal the screen and, if no battle took over, run the follow-up checks. Exceptions go to
// OnEnter, which starts the recovery.
Tasks::Task<void> LocationState::EnterAsync(Tasks::CancellationToken token) {
    auto locationManager = GameplayServices::LocationManager();
    const auto lastLocationId = locationManager->LastLocationId();
    const auto targetLocationId = locationManager->TargetLocationId();
    auto playerInfo = GameplayServices::PlayerInfo();
    // Stored before the load begins; this is the value the init state reads to decide where to
    // resume.
    playerInfo->CurrentLocationObservable.SetValue(targetLocationId);
    const bool hasLocation = !targetLocationId.empty();

    if (!hasLocation) {
        SendLocationTransitioned(lastLocationId, targetLocationId);
        co_await GameplayServices::CustomizationController()->ApplyWaitedCustomization();
        if (token.IsCancellationRequested()) co_return;
        Core::Media::PlayMusicMessage music(
            static_cast<Core::Media::MusicId>(Location::Configuration::MusicId::Lobby),
            Core::Media::MusicChanelId::General);
        SendOnBus(music);
    } else {
        // A log-out during the load ends the session under this state: nothing of it is touched again.
        const auto session = GameplayServices::Instance();
        // The token alone does not cover a log-out, so the running session is compared as well.
        // Holding the old session in a shared pointer keeps its address from being reused, so a
        // new session can never be mistaken for it.
        const auto ended = [&token, &session] {
            return token.IsCancellationRequested() || GameplayServices::Instance() != session;
        };
        co_await locationManager->LoadTargetLocation(token, locationManager->LoadingLocalizationKey());
        if (ended()) co_return;
        co_await locationManager->SetupLocationAsync();
        if (ended()) co_return;
        // A player who arrives with no health, or with a maximum of zero, goes through the death
        // handling before being positioned.
        if (playerInfo->CurrentHealth() == 0 || playerInfo->MaxHealth() == 0)
            locationManager->OnDeathOnLocation();
        co_await locationManager->ResetPlayerPosition();
        if (ended()) co_return;
        SendLocationTransitioned(lastLocationId, targetLocationId);
        locationManager->PlayMusicOnCurrentLocation();
    }

    // Has to follow the player's placement: a resumed battle moves the player to the saved
    // position, which ResetPlayerPosition would otherwise overwrite. It also runs for the lobby,
    // where dungeon battles are resumed.
    const bool battleLoaded = TryLoadBattleStateData(*playerInfo);

    if (!hasLocation) {
        auto instance = GameplayServices::Instance();
        if (auto* panel = instance ? instance->InitNavigationPanel() : nullptr) {
            panel->Show();
            panel->SetInteractable(true);
            panel->SetNavigationScreen(LobbyScreenAfterArrival());
        }
    }

    if (auto graphics = Core::App::GraphicsManager()) graphics->ResetScale();

    // Awaited before the follow-ups, so the sense button animation and the offers check start once
    // the loading screen has been told to go.
    co_await HideLoadingAfterDelay(token);

    // A resumed battle suppresses both follow-ups. Otherwise the offers are checked in the lobby
    // and in locations alike, and the sense button in locations alone.
    if (!battleLoaded) {
        if (hasLocation) TryHighlightRivuruvSenseButton();
        GameplayServices::GetService<Shop::IOffersService>()->ForceCheckConditions();
    }
}

// Clears the place being left, before the next state is entered. A standard exception is logged
// and goes no further, so a failed unload does not stop the trip.
Tasks::Task<void> LocationState::OnExit(Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await FlowState::OnExit(token);
    if (token.IsCancellationRequested()) co_return;
    auto instance = GameplayServices::Instance();
    if (!instance) co_return;
    try {
        // The character and its controls go first, while the location they belong to is still
        // loaded.
        instance->DeinitializePlayerCharacterAndControls();
        co_await GameplayServices::LocationManager()->UnloadCurrentLocationAsync();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(Engine::Format("{0} OnExit catch error {1}\n{2}", FullName(), error.what(),
                                               Engine::StackTrace()));
    }
}

// Either id may be empty: leaving location1 for the lobby sends "location1" and "".
void LocationState::SendLocationTransitioned(const std::string& from, const std::string& to) {
    Engine::Debug::Log("LocationTransitionedAsync " + from + " => " + to);
    LocationTransitionedMessage message(from, to);
    SendOnBus(message);
}

namespace {

// An actor whose actor type is an enemy's; one without a configuration or an actor type is none.
bool IsEnemy(const Core::Gameplay::ActorSystem::IActor& actor) {
    const auto& configuration = actor.Configuration();
    if (!configuration) return false;
    // Reading the type can throw std::logic_error. Answering no lets the caller clear the battle
    // record, where an escaping exception would fail the whole entry.
    try {
        return configuration->ActorConfigType() == Configuration::Actors::ActorConfigType::Enemy;
    } catch (const std::logic_error&) {
        return false;
    }
}

}  // namespace

// Checks the record step by step and clears it at the first mismatch, so a stale record is not
// tried again on the next entry. The location part is looked at first, and the dungeon part only
// when there is no location part. A location record without event data skips the scenario
// comparison and goes straight to the actors.
bool LocationState::TryLoadBattleStateData(Player::PlayerInfo& playerInfo) {
    auto locationManager = GameplayServices::LocationManager();
    const auto record = playerInfo.BattleStateData();
    if (!record) return false;
    if (record->LocationBattleStateData) {
        const auto& locationData = *record->LocationBattleStateData;
        if (const auto& saved = locationData.EventLocationBattleStateData) {
            const auto& current = locationManager->CurrentLocationScenario();
            if (!current) {
                Engine::Debug::Log("BattleStateData currentScenario is null, cleaning battle state.");
                playerInfo.SetBattleStateData(nullptr);
                return false;
            }
            // Brought to the battle clock's unit, in which the saved time is kept, because finer
            // ticks would make equal moments compare as different. Were that unit a second, 12.7 s
            // would be compared as 12 s.
            const auto currentCreatedAt =
                std::chrono::time_point_cast<Battle::BattleClock::duration>(current->CreatedAt);
            Engine::Debug::Log(Engine::Format(
                "BattleStateData location event condition check. CurrentScenario: {0} | SavedScenario: {1}. "
                "CreatedAt: {2} | SavedCreatedAt: {3}",
                current->ScenarioId, saved->ScenarioId, currentCreatedAt.time_since_epoch().count(),
                saved->CreatedAt.time_since_epoch().count()));
            if (current->ScenarioId != saved->ScenarioId) {
                Engine::Debug::Log("BattleStateData cleared, bcs current and saved scenario ID is different");
                playerInfo.SetBattleStateData(nullptr);
                return false;
            }
            // The same scenario id can belong to a newer run of that scenario; the creation time
            // tells the two apart.
            if (currentCreatedAt != saved->CreatedAt) {
                Engine::Debug::Log("BattleStateData cleared, bcs current and saved date is different");
                playerInfo.SetBattleStateData(nullptr);
                return false;
            }
        }
        auto actors = GameplayServices::ActorManager();
        auto* playerActor = actors->GetPlayerActor();
        auto* enemyActor = actors->Get(record->EnemyActorId);
        if (!enemyActor) {
            // The usual end of a fight whose kill the server already has: the enemy is not placed again.
            Engine::Debug::Log("BattleStateData cleared: the enemy " + record->EnemyActorId +
                               " is not in the location, its battle is settled");
            playerInfo.SetBattleStateData(nullptr);
            return false;
        }
        // Being known to the actor manager is not enough; the enemy must also be present on the
        // scene before it can be moved and fought.
        if (!enemyActor->IsExistOnScene()) {
            Engine::Debug::LogWarning("BattleStateData cleared: the actor " + record->EnemyActorId +
                                      " is not on the scene");
            playerInfo.SetBattleStateData(nullptr);
            return false;
        }
        if (!IsEnemy(*enemyActor)) {
            Engine::Debug::LogWarning("BattleStateData cleared: it names the actor " + record->EnemyActorId +
                                      ", which is not an enemy");
            playerInfo.SetBattleStateData(nullptr);
            return false;
        }
        // With no player actor the code falls through to the warning and then to the shared
        // clearing at the end.
        if (playerActor) {
            ApplyBattleStateLocationPositions(*playerActor, *enemyActor, locationData);
            // The enemy's battle interaction starts the battle again; it finds the record and goes on from
            // it.
            auto* object = playerActor->ActorObject();
            auto* interactor =
                object ? object->GetComponent<Core::Gameplay::InteractionSystem::Interactor>() : nullptr;
            auto* interactable = enemyActor->Interactable();
            if (interactable) {
                interactable->ExecuteInteraction(Core::Gameplay::InteractionSystem::InteractionNames::Battle,
                                                 interactor);
                return true;
            }
            Engine::Debug::LogWarning("BattleStateData cleared: the enemy " + record->EnemyActorId +
                                      " has no interaction");
            playerInfo.SetBattleStateData(nullptr);
            return false;
        }
        Engine::Debug::LogWarning("BattleStateData cleared: there is no player actor to resume it with");
    } else if (record->DungeonBattleStateData) {
        auto dungeons = GameplayServices::DungeonService();
        // Init uses the same test to send the player to the lobby, so a battle accepted there is
        // normally started here. When the answer is no, the record is cleared below.
        if (dungeons->ShouldLoadToBattle(*record)) {
            dungeons->StartStationBattle(record->DungeonBattleStateData->DungeonStationId, false);
            return true;
        }
    }
    // Reached by a location record without a player actor, a dungeon battle that should not be
    // loaded, and a record with neither part.
    playerInfo.SetBattleStateData(nullptr);
    return false;
}

void LocationState::ApplyBattleStateLocationPositions(Core::Gameplay::ActorSystem::IActor& playerActor,
                                                      Core::Gameplay::ActorSystem::IActor& enemyActor,
                                                      const Battle::LocationBattleStateData& data) {
    // Restores the position and the yaw, leaving the other two angles alone: angles of (10, 40, 0)
    // with a saved yaw of 90 become (10, 90, 0). An actor without a game object is skipped.
    auto place = [](Core::Gameplay::ActorSystem::IActor& actor,
                    const GameShared::Config::SharedVector3& position, float yaw) {
        auto* object = actor.ActorObject();
        if (!object) return;
        auto* transform = object->GetTransform();
        transform->SetPosition(Utils::SharedVectorUtils::ToEngineVector3(position));
        auto angles = transform->EulerAngles();
        angles.y = yaw;
        transform->SetEulerAngles(angles);
    };
    place(playerActor, data.PlayerPosition, data.PlayerYaw);
    place(enemyActor, data.EnemyPosition, data.EnemyYaw);
}

// Keeps the loading screen up for another 150 ms after the arrival work. If the trip is cancelled
// meanwhile, the screen is left as it is.
Tasks::Task<void> LocationState::HideLoadingAfterDelay(Tasks::CancellationToken token) {
    co_await Tasks::Delay(std::chrono::milliseconds(150), Tasks::DelayType::DeltaTime);
    if (!token.IsCancellationRequested()) ForceHideLoadingScreen();
}

// Draws attention to the sense button in event locations that have the sense enabled. The false
// argument asks for an existing panel without making one, so nothing happens when it is not on
// screen.
void LocationState::TryHighlightRivuruvSenseButton() {
    auto locationManager = GameplayServices::LocationManager();
    const auto& config = locationManager->CurrentLocationConfig();
    if (!config ||
        config->LocationType() != Location::Configuration::LocationConfig::LocationAccessType::Event ||
        !config->IsRivuruvSenseEnabled())
        return;
    auto ui = Core::App::UIManager();
    if (auto* panel = ui ? ui->GetUiElement<Location::UI::SenseButtonPanel>(
                               Location::GameplayUIElements::SensePanel, false)
                         : nullptr)
        panel->ForceTriggerAnimation();
}

// ---- ExitGameplayState ----

Tasks::Task<void> ExitGameplayState::OnEnter(Tasks::CancellationToken token) {
    // Ends play without touching the location itself: the camera is switched off, saving is shut
    // down and the lobby tab bar is hidden. A cancelled token skips all three.
    auto self = shared_from_this();
    co_await FlowState::OnEnter(token);
    if (token.IsCancellationRequested()) co_return;
    if (auto* cameras = Core::App::CameraManager()) cameras->DisableGameplayCamera(true);
    Saving::SavingManager::Deinitialize();
    auto instance = GameplayServices::Instance();
    // Uses NavigationPanel and not the InitNavigationPanel of a lobby arrival: with no panel there
    // is nothing to hide.
    if (auto* panel = instance ? instance->NavigationPanel() : nullptr) panel->Hide();
}

}  // namespace Gameplay::GameplayFlow
