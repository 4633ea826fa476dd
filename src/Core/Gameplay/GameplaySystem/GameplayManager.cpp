/*
 * Connects a loaded location to the gameplay managers and drives them each Refresh.
 * InitializeAsync clears the previous location, fetches the managers, hooks up the location object
 * through InitializeSystems and then walks the static record, calling CreateActor for the entities
 * in the player's progress. CreateActor in turn hands each new scene object to InitializeSystems,
 * so the managers have to be in place before either runs. A shared count, raised by Deinitialize,
 * tells a walk still in progress that its location is gone.
 */
#include "Core/Gameplay/GameplaySystem/GameplayManager.h"

#include <optional>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/Impact/IImpactManager.h"
#include "Core/Gameplay/Impact/IImpactor.h"
#include "Core/Gameplay/ObservationSystem/IObservationManager.h"
#include "Core/Gameplay/ObservationSystem/IObserver.h"
#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainer.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/Configuration/LocationActorConfiguration.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/LocationActorsWalk.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/RivuruvSense/IRivuruvSenseManager.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"
#include "Network/GameShared/Location/Data/LocationProgressDto.h"
#include "Network/GameShared/Static/Location/LocationStatic.h"
#include "Tasks/Task.h"
#include "Utils/ActorBackendStateUtils.h"

namespace Core::Gameplay::GameplaySystem {

using ::Gameplay::Configuration::Actors::LocationActorConfigurationContainer;
using ::Gameplay::Configuration::Actors::LocationActorDtoContainer;

// Lets CreateActor work before InitializeAsync or after Dispose, as long as a session is running.
// Returns null when there is neither a stored manager nor a session.
std::shared_ptr<ActorSystem::IActorManager> GameplayManager::ActorManager() const {
    if (actorManager) return actorManager;
    const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    return services ? services->Services().TryGetService<ActorSystem::IActorManager>() : nullptr;
}

bool GameplayManager::IsPaused() const {
    return _isPaused;
}

void GameplayManager::Pause() {
    // Pauses do not nest: a second Pause raises no event, and a single Resume ends them both.
    if (_isPaused) return;
    _isPaused = true;
    OnGamePaused.Invoke();
}

void GameplayManager::Resume() {
    if (!_isPaused) return;
    _isPaused = false;
    OnGameResumed.Invoke();
}

Tasks::Task<void> GameplayManager::InitializeAsync(
    Engine::GameObject* location,
    std::shared_ptr<const ::GameShared::Static::Location::LocationStatic> locationStatic,
    std::shared_ptr<const LocationConfig> locationConfig,
    const ::GameShared::Location::Data::LocationProgressDto& locationProgress) {
    // Copied before the first wait: the caller's record may change while the groups are made.
    std::optional<GameShared::Location::Data::LocationProgressDto> progress = locationProgress;

    // Comes first so that a walk left over from an earlier call stops placing actors, and so that
    // the managers held from the previous location are cleared before they are replaced below.
    Deinitialize();
    // A service that cannot be found throws, so the fields assigned before that point stay set
    // while the later ones keep their old values.
    rivuruvSenseManager =
        ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::RivuruvSense::IRivuruvSenseManager>();
    rivuruvSenseManager->Initialize();
    locationManager = ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Location::LocationManager>();
    actorManager = ::Gameplay::GameplayFlow::GetGameplayService<ActorSystem::IActorManager>();
    observationManager =
        ::Gameplay::GameplayFlow::GetGameplayService<ObservationSystem::IObservationManager>();
    playerAmuletsController =
        ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Amulets::PlayerAmuletsController>();
    playerPropertiesController =
        ::Gameplay::GameplayFlow::GetGameplayService<Properties::PlayerPropertiesController>();
    impactManager = ::Gameplay::GameplayFlow::GetGameplayService<Impact::IImpactManager>();

    // Must follow the assignments above, since InitializeSystems silently skips a system whose
    // manager is null. It precedes the actors, whose objects are hooked up one by one in
    // CreateActor.
    InitializeSystems(location);
    // A location the static data does not describe places no actors.
    if (!locationStatic) co_return;
    // Held as a reference and resolved with Get at each placement, because frames pass between the
    // groups.
    const Engine::Ref<Engine::Transform> container(location ? location->GetTransform() : nullptr);
    // The local copy of the shared count lets the callback test it without touching the manager.
    // If run is 3 and Deinitialize raises the count to 4, every later placement returns before it
    // reaches a member.
    const auto deinitializations = _deinitializations;
    const std::uint64_t run = *deinitializations;
    // The callback captures locals by reference, which holds because this coroutine's frame stays
    // alive while it awaits the walk.
    co_await ::Gameplay::Location::ExecuteForLocationAsync(
        *locationStatic, std::move(progress),
        [&](const ::Gameplay::Location::LocationActorPlacement& placement,
            const std::optional<GameShared::Location::Data::LocationEntityDto>& entity) {
            // The location went away (or the session ended) while the groups were made.
            if (*deinitializations != run) return;
            // Only what the player's progress holds is placed.
            if (!entity) return;
            // The result is ignored on purpose of the loop: a null for one placement does not stop
            // the ones after it.
            CreateActor(
                ::Gameplay::Location::Configuration::BackendLocationActorConfiguration::Create(placement),
                container.Get(), *entity, locationConfig);
        });
}

// Checks the inputs and the availability before anything is created, so a refusal leaves no actor
// behind. After creation the order is configuration containers first, systems second.
ActorSystem::IActor* GameplayManager::CreateActor(
    const std::shared_ptr<const IActorConfiguration>& actorConfiguration, Engine::Transform* container,
    const GameShared::Location::Data::LocationEntityDto& data,
    const std::shared_ptr<const LocationConfig>& locationConfig) {
    const auto actors = ActorManager();
    if (!actorConfiguration || !locationConfig || !actors) return nullptr;
    if (!::Gameplay::Location::LocationManager::IsAvailableActor(
            actorConfiguration->Spawn(), actorConfiguration->Position(), data, *locationConfig))
        return nullptr;
    const auto state = ::Utils::ActorBackendStateUtils::ToClientState(data, *actorConfiguration);
    ActorSystem::IActor* actor =
        actors->CreateActor(actorConfiguration, locationConfig->Id(), container,
                            actorConfiguration->Position(), actorConfiguration->Rotation(), state);
    if (!actor) return nullptr;
    // Both containers are attached before InitializeSystems, so the location configuration and the
    // server record are already on the actor when its components are initialised.
    actor->ConfigContainer().AddConfigContainer(
        std::make_shared<LocationActorConfigurationContainer>(locationConfig));
    actor->ConfigContainer().AddConfigContainer(
        std::make_shared<LocationActorDtoContainer>(data, actorConfiguration->ActorConfigType()));
    // An actor with no object on the scene is still returned, but its components are not hooked up
    // here.
    if (actor->IsExistOnScene()) InitializeSystems(actor->SceneObject());
    return actor;
}

ActorSystem::IActor* GameplayManager::CreateActor(
    const std::shared_ptr<const IActorConfiguration>& config, Engine::Transform* container,
    const std::shared_ptr<const LocationConfig>& locationConfig) {
    const auto actors = ActorManager();
    if (!config || !locationConfig || !actors) return nullptr;
    // With no server record, std::nullopt is passed to the availability check. For the same reason
    // the state comes straight from the configuration and no LocationActorDtoContainer is
    // attached.
    if (!::Gameplay::Location::LocationManager::IsAvailableActor(config->Spawn(), config->Position(),
                                                                 std::nullopt, *locationConfig))
        return nullptr;
    ActorSystem::IActor* actor = actors->CreateActor(config, locationConfig->Id(), container,
                                                     config->Position(), config->Rotation(), config->State());
    if (!actor) return nullptr;
    actor->ConfigContainer().AddConfigContainer(
        std::make_shared<LocationActorConfigurationContainer>(locationConfig));
    if (actor->IsExistOnScene()) InitializeSystems(actor->SceneObject());
    return actor;
}

// Both CreateActor overloads and InitializeAsync come through here. A null object is ignored,
// which covers a location passed as null.
void GameplayManager::InitializeSystems(Engine::GameObject* sceneObject) {
    if (!sceneObject) return;
    // Observables are initialised before observers. The false argument leaves out components on
    // inactive objects, so one activated later is not picked up by this pass.
    if (observationManager) {
        for (auto* observable : sceneObject->GetComponentsInChildren<ObservationSystem::IObservable>(false))
            observable->Initialize(*observationManager);
        for (auto* observer : sceneObject->GetComponentsInChildren<ObservationSystem::IObserver>(false))
            observer->Initialize(*observationManager);
    }
    // Impactors need both managers, so one missing skips them all, independently of the
    // observation part above. The true argument includes inactive objects.
    if (impactManager && playerPropertiesController)
        for (auto* impactor : sceneObject->GetComponentsInChildren<Impact::IImpactor>(true))
            impactor->Initialize(*impactManager, *playerPropertiesController);
}

// The pause flag is not consulted here: a caller that wants the managers to stand still while
// paused has to stop calling Refresh.
void GameplayManager::Refresh(float deltaTime) {
    if (observationManager) observationManager->Refresh(deltaTime);
    if (playerAmuletsController) playerAmuletsController->Refresh(deltaTime);
    if (playerPropertiesController) playerPropertiesController->Refresh(deltaTime);
    if (impactManager) impactManager->Refresh(deltaTime);
    if (rivuruvSenseManager) rivuruvSenseManager->Refresh(deltaTime);
}

void GameplayManager::Deinitialize() {
    // Raised even when no manager is held, so that a walk in progress always sees a different
    // number from the one it stored.
    ++*_deinitializations;
    if (observationManager) observationManager->Clear();
    if (actorManager) actorManager->Clear();
}

void GameplayManager::Dispose() {
    // Has to precede the resets, because it clears the observation registry and the actors through
    // the pointers released below. A second Dispose finds them null and only raises the count.
    Deinitialize();
    rivuruvSenseManager.reset();
    locationManager.reset();
    actorManager.reset();
    observationManager.reset();
    playerAmuletsController.reset();
    playerPropertiesController.reset();
    impactManager.reset();
}

}  // namespace Core::Gameplay::GameplaySystem
