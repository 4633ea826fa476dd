/*
 * Lets a developer level loader act on the running play session: it reads the current location and
 * the spawn points, starts travel, makes the player's actor and stores a location id. The required
 * services are held for the object's whole life, while the session is a weak pointer locked anew
 * in each call that needs it, so an ended session isn't kept alive from here. Its absence is
 * handled per operation: the tab reset does nothing, travel throws, and spawning stops once the
 * actor exists.
 */
#include "Gameplay/Develop/AppDevLoadLevelEnvironment.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Core/Flow/BaseFlow.h"
#include "Core/Gameplay/GameplaySystem/GameplayManager.h"
#include "Engine/Object.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Interfaces/IGameFlow.h"
#include "Gameplay/Interfaces/IGameplaySession.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/PointOfInterest/LocationSpawnPointsContainer.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Utils/VirtualCameraExtensions.h"

namespace Gameplay::Develop {

AppDevLoadLevelEnvironment::AppDevLoadLevelEnvironment(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // The checks read the member because the parameter has been moved from and its pointers are
    // null by now. The session isn't checked, since the later calls deal with a missing one.
    if (!_dependencies.locationManager)
        throw std::invalid_argument("AppDevLoadLevelEnvironment needs the location manager");
    if (!_dependencies.gameplay)
        throw std::invalid_argument("AppDevLoadLevelEnvironment needs the gameplay manager");
    if (!_dependencies.playerInfo)
        throw std::invalid_argument("AppDevLoadLevelEnvironment needs the player model");
}

std::string AppDevLoadLevelEnvironment::CurrentLocationId() const {
    return _dependencies.locationManager->CurrentLocationId();
}

void AppDevLoadLevelEnvironment::ClearLobbyTab() {
    // The locked pointer stays in scope to keep the session alive while the raw panel pointer is
    // used.
    auto session = _dependencies.session.lock();
    if (auto* panel = session ? session->NavigationPanel() : nullptr)
        panel->SetNavigationScreen(Lobby::Navigation::LobbyScreenType::None);
}

Tasks::Task<bool> AppDevLoadLevelEnvironment::TryMoveToLocationAsync(
    std::string locationId, std::optional<std::string> enterPointActorId,
    std::string loadingLocalizationKey) {
    auto session = _dependencies.session.lock();
    // A missing session and a session whose flow is of another type both end as a null flow, hence
    // one throw for both. The shared pointer also holds the flow for the length of the awaited
    // travel.
    auto flow = session ? std::dynamic_pointer_cast<GameplayFlow::IGameFlow>(session->GameFlow()) : nullptr;
    if (!flow) throw std::logic_error("AppDevLoadLevelEnvironment: no game flow to travel with");
    co_return co_await flow->TryMoveToLocationAsync(std::move(locationId), std::move(enterPointActorId),
                                                    std::move(loadingLocalizationKey));
}

std::optional<std::vector<DevSpawnPoint>> AppDevLoadLevelEnvironment::SpawnPoints() const {
    const auto* container =
        Engine::Object::FindObjectOfType<Location::PointOfInterest::LocationSpawnPointsContainer>();
    // No container in the scene gives nullopt, while a container without usable points gives an
    // empty list, so callers can tell the two apart.
    if (!container) return std::nullopt;
    std::vector<DevSpawnPoint> points;
    // Null entries are skipped and the list closes up: with points A, null, C the result has two
    // items and C is at index 1.
    for (const auto& point : container->Points())
        if (const auto* transform = point.Get())
            points.push_back({transform->Position(), transform->EulerAngles()});
    return points;
}

void AppDevLoadLevelEnvironment::SpawnPlayer(
    std::shared_ptr<const Configuration::Actors::IActorConfiguration> configuration) {
    // The constructor guarantees only the interface, so the cast can yield null; that case shares
    // the throw with a failed actor creation, before the session is touched.
    auto gameplay =
        std::dynamic_pointer_cast<::Core::Gameplay::GameplaySystem::GameplayManager>(_dependencies.gameplay);
    if (!gameplay || !gameplay->CreateActor(configuration, nullptr,
                                            _dependencies.locationManager->CurrentLocationConfig()))
        throw std::runtime_error("AppDevLoadLevelEnvironment: the player's actor was not made");
    auto session = _dependencies.session.lock();
    // From here on a missing part ends or skips the setup quietly: the actor stays made, but
    // inputs or camera may be left unlinked.
    if (!session) return;
    auto* character = session->InitPlayerCharacter();
    if (!character) return;
    if (auto* panel = session->CharacterControllerPanel()) panel->LinkInputs(character->characterInputs);
    auto* camera = session->InitPlayerCamera();
    const auto* movement = character->thirdPersonController;
    const auto* target = movement ? movement->CameraTarget() : nullptr;
    // The camera is turned only if it has a POV aim; other cameras keep their rotation.
    if (camera && camera->GetPovAim())
        Utils::Extensions::VirtualCameraExtensions::SetRotation(camera, target);
}

// Writes the id into the player model alone. It moves nobody and doesn't call the location
// manager, which is where CurrentLocationId reads from.
void AppDevLoadLevelEnvironment::SetPlayerCurrentLocation(const std::string& locationId) {
    _dependencies.playerInfo->CurrentLocationObservable.SetValue(locationId);
}

}  // namespace Gameplay::Develop

#endif
