/*
 * Registers the player character's control components with a world's kind registry, each under a
 * fixed string name. Most entries give only the type and its name; ThirdPersonController also
 * exposes three members by name. No entry uses the result of another, and the function keeps no
 * state of its own.
 */
#include "Gameplay/CharacterControl/CharacterControlKinds.h"

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Engine/World/KindFields.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/CharacterControl/CharacterSpeedEffect.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Gameplay/CharacterControl/UIVirtualControls.h"

namespace Gameplay::CharacterControl {

void RegisterCharacterControlKinds(Engine::World::KindRegistry& registry) {
    // The string is passed separately from the C++ type, so renaming the class leaves the
    // registered name as it is; changing the string changes the name the kind is known by.
    registry.Component<Gameplay::CharacterControl::CharacterControllerPanel>("CharacterControllerPanel");
    registry.Component<Gameplay::CharacterControl::CharacterInputs>("CharacterInputs");
    registry.Component<Gameplay::CharacterControl::CharacterSpeedEffect>("CharacterSpeedEffect");
    registry.Component<Gameplay::CharacterControl::LocationCharacterAnimationsView>(
        "LocationCharacterAnimationsView");
    registry.Component<Gameplay::CharacterControl::PlayerCharacterController>("PlayerCharacterController");
    // The calls chained here belong to this kind alone. The member pointers are checked by the
    // compiler, while the quoted names are not, so a renamed member must be changed here and its
    // string kept on purpose.
    registry.Component<Gameplay::CharacterControl::ThirdPersonController>("ThirdPersonController")
        .Setter("_actor", Engine::World::ReferenceAs<Core::Gameplay::ActorSystem::Actor>(
                              &Gameplay::CharacterControl::ThirdPersonController::_actor))
        .Field("_cameraTarget", &Gameplay::CharacterControl::ThirdPersonController::_cameraTarget)
        .Field("_virtualCamera", &Gameplay::CharacterControl::ThirdPersonController::_virtualCamera);
    registry.Component<Gameplay::CharacterControl::ThirdPersonControllerInputProvider>(
        "ThirdPersonControllerInputProvider");
    registry.Component<Gameplay::CharacterControl::MouseLookControl>("MouseLookControl");
    registry.Component<Gameplay::CharacterControl::UICanvasControllerInput>("UICanvasControllerInput");
    registry.Component<Gameplay::CharacterControl::UIVirtualButton>("UIVirtualButton");
    registry.Component<Gameplay::CharacterControl::UIVirtualJoystick>("UIVirtualJoystick");
    registry.Component<Gameplay::CharacterControl::UIVirtualTouchZone>("UIVirtualTouchZone");
}

}  // namespace Gameplay::CharacterControl
