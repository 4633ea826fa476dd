// The player's movement and follow camera switches and the return to the start position.

#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"
#include "Engine/CharacterController.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/Location/LocationManager.h"
#include "Rendering/NearCamFadeObject.h"
#include "Utils/VirtualCameraExtensions.h"

namespace Gameplay::Location {

namespace {

CharacterControl::ThirdPersonController* MovementOf(Engine::Transform* player) {
    if (!player) return nullptr;
    return player->GetGameObject()->GetComponent<CharacterControl::ThirdPersonController>();
}

// Puts the follow camera where the camera target is, looking as it looks, so that it does not swing over
// from the old place.
void ForceCameraToTarget(Engine::VirtualCamera* camera, const Engine::Transform* target) {
    if (!camera || !target) return;
    camera->GetTransform()->SetPosition(target->Position());
    camera->GetTransform()->SetRotation(target->Rotation());
    if (camera->GetPovAim()) Utils::Extensions::VirtualCameraExtensions::SetRotation(camera, target);
}

}  // namespace

void LocationManager::SetPlayerControllerEnable(Engine::Transform* player, bool value) {
    if (!player) return;
    if (auto* movement = MovementOf(player)) {
        movement->SetMoveAvailabe(value);
        // A zero move stops the body where it is.
        if (auto* controller = movement->Controller()) controller->Move({});
    }
    if (auto* teleport =
            player->GetGameObject()
                ->GetComponent<Core::Gameplay::NavmeshTeleportSystem::NavmeshTeleportBehaviour>())
        teleport->SetEnabled(value);
}

void LocationManager::SetPlayerCameraEnable(Engine::Transform* player, bool value) {
    auto* movement = MovementOf(player);
    if (auto* camera = movement ? movement->VirtualCamera() : nullptr) camera->SetEnabled(value);
}

Tasks::Task<void> LocationManager::ReturnPlayerToStartPosition() {
    const auto start = _runtime->PlayerStartPose();
    Engine::Ref<CharacterControl::PlayerCharacterController> character = _runtime->PlayerCharacter();
    if (!start || !character) {
        Engine::Debug::LogWarning(
            "LocationManager ReturnPlayerToStartPosition: no player character or start");
        co_return;
    }
    SetPlayerControllerEnable(character->GetTransform(), false);
    // The character fades out, is moved while unseen and fades in again; without the effect it just moves.
    Engine::Ref<Rendering::NearCamFadeObject> fade =
        character->GetGameObject()->GetComponentInChildren<Rendering::NearCamFadeObject>(true);
    if (fade) co_await fade->Dissolve();
    // A character destroyed while fading (the location left) is not brought back.
    if (!character) co_return;
    character->SetCharacterTransform(start->first, start->second);
    if (auto* movement = character->thirdPersonController)
        ForceCameraToTarget(movement->VirtualCamera(), movement->CameraTarget());
    // The moved character's colliders are where it now stands before anything asks.
    Engine::Physics::SyncTransforms();
    if (fade) co_await fade->Undissolve();
    if (!character) co_return;
    SetPlayerControllerEnable(character->GetTransform(), true);
}

}  // namespace Gameplay::Location
