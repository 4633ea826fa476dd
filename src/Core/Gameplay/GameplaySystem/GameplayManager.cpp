#include "Core/Gameplay/GameplaySystem/GameplayManager.h"

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainer.h"
#include "Gameplay/Configuration/Actors/ActorConfigContainers.h"
#include "Gameplay/Configuration/Actors/IActorConfiguration.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Configuration/LocationConfig.h"
#include "Gameplay/Location/LocationManager.h"
#include "Network/GameShared/Location/Data/LocationEntityDto.h"
#include "Utils/ActorBackendStateUtils.h"

namespace Core::Gameplay::GameplaySystem {

using ::Gameplay::Configuration::Actors::LocationActorConfigurationContainer;
using ::Gameplay::Configuration::Actors::LocationActorDtoContainer;

std::shared_ptr<ActorSystem::IActorManager> GameplayManager::ActorManager() const {
    if (actorManager) return actorManager;
    const auto services = ::Gameplay::GameplayFlow::GameplayServices::Instance();
    return services ? services->Services().TryGetService<ActorSystem::IActorManager>() : nullptr;
}

bool GameplayManager::IsPaused() const {
    return _isPaused;
}

void GameplayManager::Pause() {
    if (_isPaused) return;
    _isPaused = true;
    OnGamePaused.Invoke();
}

void GameplayManager::Resume() {
    if (!_isPaused) return;
    _isPaused = false;
    OnGameResumed.Invoke();
}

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
    actor->ConfigContainer().AddConfigContainer(
        std::make_shared<LocationActorConfigurationContainer>(locationConfig));
    actor->ConfigContainer().AddConfigContainer(
        std::make_shared<LocationActorDtoContainer>(data, actorConfiguration->ActorConfigType()));
    if (actor->IsExistOnScene()) InitializeSystems(actor->SceneObject());
    return actor;
}

ActorSystem::IActor* GameplayManager::CreateActor(
    const std::shared_ptr<const IActorConfiguration>& config, Engine::Transform* container,
    const std::shared_ptr<const LocationConfig>& locationConfig) {
    const auto actors = ActorManager();
    if (!config || !locationConfig || !actors) return nullptr;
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

void GameplayManager::Deinitialize() {
    if (const auto actors = ActorManager()) actors->Clear();
}

}  // namespace Core::Gameplay::GameplaySystem
