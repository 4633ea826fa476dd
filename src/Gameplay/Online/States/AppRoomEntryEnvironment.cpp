/*
 * Serves the room entry states by passing their requests to the screen, location, graphics and
 * gameplay managers held in one dependency bundle. Location loading hands back the location
 * manager's own tasks, so the calling state decides the order and waits for each step. Spawning
 * the local player is the one longer sequence: it makes the actor, then the session's character,
 * then links the controls and camera. Only the location manager is required at construction; for
 * the others, most methods skip the work or answer false when they are absent.
 */
#include "Gameplay/Online/States/AppRoomEntryEnvironment.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/Gameplay/GameplaySystem/GameplayManager.h"
#include "Core/Graphics/GraphicsManager.h"
#include "Engine/Debug.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Online/OnlinePlayerActorConfiguration.h"
#include "Gameplay/Online/RoomUpdaterAdapters.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/User/Data/RivuruvClan.h"
#include "Network/GameShared/User/Data/RivuruvGender.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "UI/uGUIManager/LoadingManager.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/VirtualCameraExtensions.h"

namespace Gameplay::Online::States {

using GameShared::User::Data::RivuruvClan;
using GameShared::User::Data::RivuruvGender;

AppRoomEntryEnvironment::AppRoomEntryEnvironment(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // The location methods below dereference this pointer without a check and rely on this one.
    if (!_dependencies.locationManager)
        throw std::invalid_argument("AppRoomEntryEnvironment needs the location manager");
}

void AppRoomEntryEnvironment::ShowLoading(const std::string& loadingId, const std::string& localizationKey) {
    // The reference binds to the stored pointer without copying it. Without a UI manager no
    // overlay is shown, and the hide methods skip in the same way, so show and hide stay matched.
    if (auto& ui = _dependencies.uiManager)
        ui->LoadingManager().ShowLoading(loadingId, localizationKey,
                                         ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Image,
                                         nullptr);
}

void AppRoomEntryEnvironment::HideLoading(const std::string& loadingId) {
    if (auto& ui = _dependencies.uiManager) ui->LoadingManager().HideLoading(loadingId);
}

void AppRoomEntryEnvironment::ForceHideLoading() {
    if (auto& ui = _dependencies.uiManager) ui->LoadingManager().ForceHideLoading();
}

Tasks::Task<void> AppRoomEntryEnvironment::UnloadCurrentLocationAsync() {
    return _dependencies.locationManager->UnloadCurrentLocationAsync();
}

Tasks::Task<bool> AppRoomEntryEnvironment::TrySetTargetLocationAsync(std::string locationId,
                                                                     bool isReconnecting) {
    // The id is taken by value and moved on, so the caller's string need not outlive the
    // asynchronous work. The bool result goes back to the caller uninterpreted.
    return _dependencies.locationManager->TrySetTargetLocationAsync(std::move(locationId), isReconnecting);
}

Tasks::Task<void> AppRoomEntryEnvironment::LoadTargetLocation(Tasks::CancellationToken token,
                                                              std::string loadingLocalizationKey) {
    return _dependencies.locationManager->LoadTargetLocation(std::move(token),
                                                             std::move(loadingLocalizationKey));
}

Tasks::Task<void> AppRoomEntryEnvironment::SetupLocationAsync() {
    return _dependencies.locationManager->SetupLocationAsync();
}

void AppRoomEntryEnvironment::PlayMusicOnCurrentLocation() {
    _dependencies.locationManager->PlayMusicOnCurrentLocation();
}

Tasks::Task<void> AppRoomEntryEnvironment::RefreshPlayerProgressDtoAsync() {
    // Goes through a static function, so it uses none of the dependencies and works the same
    // whichever of them are null.
    return Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

void AppRoomEntryEnvironment::ResetScale() {
    if (auto& graphics = _dependencies.graphics) graphics->ResetScale();
}

void AppRoomEntryEnvironment::SpawnLocalPlayer(
    std::shared_ptr<const OnlinePlayerActorConfiguration> configuration) {
    auto gameplay =
        std::dynamic_pointer_cast<::Core::Gameplay::GameplaySystem::GameplayManager>(_dependencies.gameplay);
    // A null gameplay manager, one of another concrete type and a failed creation all end here.
    // The actor comes first because the character and camera setup below is only wanted once it
    // exists.
    if (!gameplay || !gameplay->CreateActor(configuration, nullptr,
                                            _dependencies.locationManager->CurrentLocationConfig())) {
        Engine::Debug::LogError("AppRoomEntryEnvironment the local player's actor was not made");
        return;
    }
    // The session is held weakly, so this object does not keep it alive. The lock keeps it alive
    // until the end of this method; if it has already gone, the actor stays but no character,
    // controls or camera are set up.
    auto session = _dependencies.session.lock();
    if (!session) return;
    auto* character = session->InitPlayerCharacter();
    if (!character) return;
    // The room's own player: its emotes are shown to the others.
    character->isLocalNetworkActor = true;
    // A missing panel only skips the input link; the camera is still set up afterwards.
    if (auto* panel = session->CharacterControllerPanel()) panel->LinkInputs(character->characterInputs);
    auto* camera = session->InitPlayerCamera();
    const auto* movement = character->thirdPersonController;
    const auto* target = movement ? movement->CameraTarget() : nullptr;
    // Turns the camera to match the character's camera target. All three parts are needed: the
    // camera, a target from the movement controller and a POV aim on the camera. If one is
    // missing, the camera keeps its rotation and the player is still spawned.
    if (camera && target && camera->GetPovAim())
        Utils::Extensions::VirtualCameraExtensions::SetRotation(camera, target);
}

std::shared_ptr<IRoomActors> AppRoomEntryEnvironment::MakeRoomActors() {
    // Each call makes a new adapter. Its constructor throws std::invalid_argument on a null
    // manager, so the gameplay and actor managers must be set before this is called, although this
    // class can be built without them.
    return std::make_shared<LocationRoomActors>(_dependencies.locationManager, _dependencies.gameplay,
                                                _dependencies.actors);
}

bool AppRoomEntryEnvironment::IsNetworkReady() const {
    // The callback is tested first because calling an empty std::function throws; an empty one
    // reads as not ready.
    return _dependencies.isNetworkReady && _dependencies.isNetworkReady();
}

bool AppRoomEntryEnvironment::IsClanAvailable(int clanId) const {
    // The range relies on the enum's order: Ghoul itself is excluded and Arrossa is included. Both
    // tests must pass, so Ghoul's id is refused even if the server lists it, and an id above
    // Arrossa is refused too. With an empty enabled list no clan is available.
    const bool known =
        clanId > static_cast<int>(RivuruvClan::Ghoul) && clanId <= static_cast<int>(RivuruvClan::Arrossa);
    const auto& enabled = _dependencies.enabledClans;
    return known && std::find(enabled.begin(), enabled.end(), clanId) != enabled.end();
}

bool AppRoomEntryEnvironment::IsEntityAvailable(int /*clanId*/, int entityId) const {
    // The clan is ignored, so a valid gender passes even with a disabled clan. Callers that care
    // about the clan must also ask IsClanAvailable.
    return entityId == static_cast<int>(RivuruvGender::Male) ||
           entityId == static_cast<int>(RivuruvGender::Female);
}

}  // namespace Gameplay::Online::States
