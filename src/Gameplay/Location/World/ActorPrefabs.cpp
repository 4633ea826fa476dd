/*
 * Assembles actors in code, component by component, and returns the finished object. MakeActor
 * gives an object with just an actor and its states, while MakePlayerCharacter adds movement,
 * camera, interaction reach and a body that hazards can hit. The parts of the player share one
 * actor and refer to each other through fields set here, so the order of creation follows what
 * each part needs.
 */
#include "Gameplay/Location/World/ActorPrefabs.h"

#include <memory>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/Impact/Impactable.h"
#include "Core/Gameplay/InteractionSystem/GlobalConstants.h"
#include "Core/Gameplay/InteractionSystem/Interactor.h"
#include "Core/Gameplay/NavmeshTeleportSystem/NavmeshTeleportBehaviour.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Engine/CharacterController.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/CharacterControl/PlayerCharacterController.h"
#include "Gameplay/CharacterControl/StarterAssetsInputs.h"
#include "Gameplay/CharacterControl/ThirdPersonController.h"
#include "Rendering/NearCamFadeObject.h"

namespace Gameplay::Location::World {

namespace {

using Core::Gameplay::InteractionSystem::GlobalConstants;

constexpr float CameraTargetHeight = 1.375f;
// Above BodyHeight by 0.4, so the damage text starts over the head and not inside the body.
constexpr float DamageTextHeight = 2.2f;
constexpr float InteractionRadius = 2.0f;
constexpr float BodyHeight = 1.8f;
constexpr float BodyWidth = 0.6f;

// Each actor gets a states controller of its own, so that states set on one do not show on
// another.
Core::Gameplay::ActorSystem::Actor* AddActor(Engine::GameObject* object) {
    auto* actor = object->AddComponent<Core::Gameplay::ActorSystem::Actor>();
    actor->_states = std::make_shared<Core::Gameplay::States::StatesController>();
    return actor;
}

// The position is relative to the parent, so the child keeps its offset as the parent moves.
Engine::GameObject* Child(const char* name, Engine::GameObject* parent, Engine::Vector3 localPosition) {
    auto* child = Engine::GameObject::Create(name, parent->GetTransform());
    child->GetTransform()->SetLocalPosition(localPosition);
    return child;
}

}  // namespace

Engine::GameObject* ActorPrefabs::MakeActor(const std::string& name, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    AddActor(object);
    return object;
}

Engine::GameObject* ActorPrefabs::MakePlayerCharacter(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create("PlayerCharacter", parent);
    // Wired up inactive, as an authored prefab is: the components wake with their references set.
    object->SetActive(false);
    object->SetTag(GlobalConstants::Player_Tag);
    auto* actor = AddActor(object);
    object->AddComponent<Engine::CharacterController>();
    auto* inputs = object->AddComponent<CharacterControl::StarterAssetsInputs>();
    auto* movement = object->AddComponent<CharacterControl::ThirdPersonController>();
    movement->_actor = actor;
    auto* character = object->AddComponent<CharacterControl::PlayerCharacterController>();
    character->starterAssetsInputs = inputs;
    character->thirdPersonController = movement;
    // The object is its own location character: the controller and the body it drives are the same
    // object here.
    character->locationCharacter = object;

    auto* cameraTarget = Child(CameraTargetName, object, {0.0f, CameraTargetHeight, 0.0f});
    movement->_cameraTarget = cameraTarget->GetTransform();
    // Hangs under the camera target and not under the character, with no offset of its own, so it
    // starts at the target's height of 1.375.
    auto* followCamera = Child(FollowCameraName, cameraTarget, {});
    auto* virtualCamera = followCamera->AddComponent<Engine::VirtualCamera>();
    virtualCamera->AddPovAim();
    movement->_virtualCamera = virtualCamera;
    character->damageTextPoint =
        Child(DamageTextPointName, object, {0.0f, DamageTextHeight, 0.0f})->GetTransform();

    // The sphere is centred 1.0 above the character's origin. With a radius of 2.0 it covers local
    // heights from -1.0 to 3.0 and reaches 2.0 to each side at its middle.
    auto* reach =
        Child(InteractionTriggerName, object, {0.0f, 1.0f, 0.0f})->AddComponent<Engine::SphereCollider>();
    reach->SetRadius(InteractionRadius);
    // As a trigger it reports what comes within reach without blocking it.
    reach->SetIsTrigger(true);
    auto* interactor = object->AddComponent<Core::Gameplay::InteractionSystem::Interactor>();
    interactor->_actor = actor;
    interactor->_trigger = reach;

    // The root is the transform to move, so the camera target, the reach and the body come along
    // with it.
    object->AddComponent<Core::Gameplay::NavmeshTeleportSystem::NavmeshTeleportBehaviour>()
        ->transformToTeleport = object->GetTransform();

    // The Impactable sits on the root beside the actor, and the collider on the body child.
    // ImpactableCollider carries the link from the child back to it, so a hit on the body finds
    // the right actor.
    auto* impactable = object->AddComponent<Core::Gameplay::Impact::Impactable>();
    impactable->_actor = actor;
    auto* body = Child(BodyName, object, {});
    body->SetTag(GlobalConstants::Body_Tag);
    auto* bodyCollider = body->AddComponent<Engine::BoxCollider>();
    // The centre is half the height up, so the box spans from 0 at the feet to 1.8 at the head
    // instead of sinking halfway into the ground.
    bodyCollider->SetCenter({0.0f, BodyHeight / 2.0f, 0.0f});
    bodyCollider->SetSize({BodyWidth, BodyHeight, BodyWidth});
    // A trigger: hazards' volumes meet it, the character's own moves and the view tests do not stop at it.
    bodyCollider->SetIsTrigger(true);
    body->AddComponent<Core::Gameplay::Impact::ImpactableCollider>()->impactable = impactable;
    // Hides the character while it is moved back to its start.
    body->AddComponent<Rendering::NearCamFadeObject>();
    object->SetActive(true);
    return object;
}

}  // namespace Gameplay::Location::World
