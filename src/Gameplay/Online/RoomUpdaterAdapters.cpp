/*
 * Connects the room updater to the running game through two adapters, one for the rooms service
 * and one for the actors of the location. The host adapter forwards each question to the rooms
 * manager or the readiness callback at the moment of the call, so its answers follow the current
 * state. The actor adapter looks up the local player on every call and goes through the gameplay
 * manager to make remote players and the actor manager to destroy them. Both constructors reject
 * missing collaborators, which is why the methods use them without further checks.
 */
#include "Gameplay/Online/RoomUpdaterAdapters.h"

#include <stdexcept>
#include <utility>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/GameplaySystem/GameplayManager.h"
#include "Core/Gameplay/States/IStatesController.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/OnlinePlayerActorConfiguration.h"
#include "Gameplay/Online/OnlineRoomsManager.h"

namespace Gameplay::Online {

OnlineRoomsUpdaterHost::OnlineRoomsUpdaterHost(OnlineRoomsManager& manager,
                                               std::function<bool()> isNetworkReady)
    : _manager(manager), _isNetworkReady(std::move(isNetworkReady)) {
    // Tests the member because the parameter has already been moved from. Calling an empty
    // std::function throws std::bad_function_call, so refusing it here keeps that out of
    // IsNetworkReady.
    if (!_isNetworkReady)
        throw std::invalid_argument("OnlineRoomsUpdaterHost needs the connection's readiness");
}

std::shared_ptr<Room> OnlineRoomsUpdaterHost::CurrentRoom() const {
    return _manager.CurrentRoom();
}

bool OnlineRoomsUpdaterHost::CanSendPosition() const {
    return _manager.CanSendPosition.Value();
}

bool OnlineRoomsUpdaterHost::IsInRoom() const {
    return _manager.CurrentState.Value() == OnlineRoomsManager::State::InRoom;
}

bool OnlineRoomsUpdaterHost::IsNetworkReady() const {
    return _isNetworkReady();
}

Tasks::Task<void> OnlineRoomsUpdaterHost::SendLocalPlayerPosition(
    GameShared::Room::Data::PackedPosition position, float rotationY) {
    return _manager.SendLocalPlayerPosition(position, rotationY);
}

LocationRoomActors::LocationRoomActors(
    std::shared_ptr<Location::LocationManager> locationManager,
    std::shared_ptr<::Core::Gameplay::GameplaySystem::IGameplayManager> gameplayManager,
    std::shared_ptr<::Core::Gameplay::ActorSystem::IActorManager> actorManager)
    : _locationManager(std::move(locationManager)),
      _gameplayManager(std::move(gameplayManager)),
      _actorManager(std::move(actorManager)) {
    if (!_locationManager || !_gameplayManager || !_actorManager)
        throw std::invalid_argument("LocationRoomActors needs the location, gameplay and actor managers");
}

Engine::Transform* LocationRoomActors::LocalPlayerTransform() {
    auto* actor = _actorManager->GetPlayerActor();
    // An actor can be registered without being on the scene, so its scene object is only touched
    // after this check.
    if (!actor || !actor->IsExistOnScene()) return nullptr;
    return actor->SceneObject()->GetTransform();
}

bool LocationRoomActors::IsLocalPlayerInMainState() {
    auto* actor = _actorManager->GetPlayerActor();
    // Presence on the scene is not checked here, so this can be true while LocalPlayerTransform
    // returns nullptr. No actor, or an actor without a current state, counts as not in Main.
    if (!actor) return false;
    const auto* state = actor->States().Current();
    return state && state->Id() == ::Core::Gameplay::States::StateNames::Main;
}

NetworkPlayer* LocationRoomActors::CreateRemotePlayer(
    std::shared_ptr<const OnlinePlayerActorConfiguration> configuration) {
    // CreateActor is called on the concrete GameplayManager, so any other implementation of the
    // interface, such as a test double, ends in the logged error and nullptr.
    auto* gameplay = dynamic_cast<::Core::Gameplay::GameplaySystem::GameplayManager*>(_gameplayManager.get());
    if (!gameplay) {
        Engine::Debug::LogError("Remote players need the gameplay manager of the location runtime");
        return nullptr;
    }
    auto* actor = gameplay->CreateActor(configuration, nullptr, _locationManager->CurrentLocationConfig());
    if (!actor || !actor->IsExistOnScene()) return nullptr;
    return actor->SceneObject()->GetComponent<NetworkPlayer>();
}

void LocationRoomActors::DestroyRemotePlayer(NetworkPlayer& player) {
    // The Actor is found from the NetworkPlayer's own object and handed to the actor manager.
    // Without an Actor component nothing is destroyed.
    if (auto* actor = player.GetComponent<::Core::Gameplay::ActorSystem::Actor>())
        _actorManager->DestroyActor(*actor);
}

}  // namespace Gameplay::Online
