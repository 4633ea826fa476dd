/*
 * Carries out the staging steps of a conversation on the actors, HUD panels, cameras and player of
 * the running app. Services are looked up on each call, and a missing one turns the step into a
 * no-op or an empty result instead of an exception, which leaves the decision to stop with the
 * dialog action. The one state kept between calls is the dialog camera now switched on, so that
 * the next camera change can switch it off.
 */
#include "Gameplay/Location/Dialog/Interaction/AppShowDialogEnvironment.h"

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Transform.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/UI/BlackoutPopupView.h"
#include "Gameplay/Location/Dialog/DialogManager.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/LocationManager.h"
#include "Rendering/NearCamFadeObject.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Location::Dialog {

using GameplayFlow::TryGameplayService;

namespace {
// Must stay well above the 200 ms that ShowDialogAction waits after ShowBlackout before it moves
// the player: with 650, the move comes about a third of the way in.
constexpr int BlackoutMilliseconds = 650;
}

void AppShowDialogEnvironment::SetActorState(Core::Gameplay::ActorSystem::IActor& actor,
                                             Core::Gameplay::States::StateNames state) {
    if (auto actors = TryGameplayService<Core::Gameplay::ActorSystem::IActorManager>())
        actors->SetActorState(actor, state);
}

void AppShowDialogEnvironment::SetGamePanelsVisibility(::UI::uGUIManager::GamePanels panels, bool visible) {
    if (auto ui = Core::App::UIManager()) ui->SetGamePanelsVisibility(panels, visible);
}

// A gap anywhere in the chain (no manager, no player actor, no object) gives nullptr, which
// callers must expect.
Engine::Transform* AppShowDialogEnvironment::PlayerTransform() {
    auto actors = TryGameplayService<Core::Gameplay::ActorSystem::IActorManager>();
    auto* player = actors ? actors->GetPlayerActor() : nullptr;
    auto* object = player ? player->ActorObject() : nullptr;
    return object ? object->GetTransform() : nullptr;
}

void AppShowDialogEnvironment::SetPlayerControllerEnable(Engine::Transform* player, bool value) {
    LocationManager::SetPlayerControllerEnable(player, value);
}

// SyncTransforms hands the new pose to physics at once; otherwise queries made before the next
// sync could still find the player at the old place.
void AppShowDialogEnvironment::PlacePlayer(Engine::Transform* player, Engine::Vector3 position,
                                           Engine::Quaternion rotation) {
    if (!player) return;
    player->SetPosition(position);
    player->SetRotation(rotation);
    Engine::Physics::SyncTransforms();
}

// The old camera goes off before the new one goes on, so passing the same camera twice leaves it
// on. Camera A, then B, then nullptr: A on with the player's camera off, B replaces A, then B off
// and the player's camera back on.
void AppShowDialogEnvironment::SetDialogCamera(Engine::GameObject* camera) {
    if (auto* active = _activeCamera.Get()) active->SetActive(false);
    _activeCamera = camera;
    if (camera) camera->SetActive(true);
    LocationManager::SetPlayerCameraEnable(PlayerTransform(), camera == nullptr);
}

// The search includes inactive children. Without a fader the task completes at once and the
// staging goes on unfaded.
Tasks::Task<void> AppShowDialogEnvironment::FadePlayer(Engine::Transform* player, bool dissolve) {
    auto* fader = player ? player->GetComponentInChildren<::Rendering::NearCamFadeObject>(true) : nullptr;
    if (!fader) co_return;
    if (dissolve)
        co_await fader->Dissolve();
    else
        co_await fader->Undissolve();
}

void AppShowDialogEnvironment::ShowBlackout() {
    using GameplayFlow::UI::BlackoutPopupView;
    using GameplayFlow::UI::BlackoutPopupViewModel;
    if (auto ui = Core::App::UIManager())
        ui->ViewShow<BlackoutPopupView, BlackoutPopupViewModel>(
            BlackoutPopupViewModel::ViewId,
            std::make_shared<BlackoutPopupViewModel>(BlackoutMilliseconds, 1.0f));
}

std::string AppShowDialogEnvironment::CurrentLocationId() const {
    auto locations = TryGameplayService<LocationManager>();
    return locations ? locations->CurrentLocationId() : std::string();
}

std::shared_ptr<IDialogManager> AppShowDialogEnvironment::DialogManager() const {
    return TryGameplayService<IDialogManager>();
}

}  // namespace Gameplay::Location::Dialog
