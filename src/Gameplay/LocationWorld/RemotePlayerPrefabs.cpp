#include "Gameplay/LocationWorld/RemotePlayerPrefabs.h"

#include <memory>
#include <utility>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"
#include "Gameplay/Online/Actions/AppOnlineActionsEnvironment.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/RoomUpdater.h"

namespace Gameplay::Online {

namespace {

constexpr float BodyHeight = 1.8f;
constexpr float BodyWidth = 0.6f;

// The remote player's interaction point: its body in the player's reach, and Interact running the room's
// action on him.
void AddInteractionPoint(Engine::GameObject* object,
                         std::shared_ptr<Core::Gameplay::InteractionSystem::IInteractionAction> action) {
    auto* actor = object->GetComponent<Core::Gameplay::ActorSystem::Actor>();
    auto* body = Engine::GameObject::Create(Location::World::ActorPrefabs::BodyName, object->GetTransform());
    auto* collider = body->AddComponent<Engine::BoxCollider>();
    collider->SetCenter({0.0f, BodyHeight / 2.0f, 0.0f});
    collider->SetSize({BodyWidth, BodyHeight, BodyWidth});
    collider->SetIsTrigger(true);
    auto* point = object->AddComponent<Core::Gameplay::InteractionSystem::Interactable>();
    point->_actor = actor;
    actor->_interactable = point;
    auto interact = std::make_shared<Core::Gameplay::InteractionSystem::Interactable::Action>();
    interact->_id = Core::Gameplay::InteractionSystem::InteractionNames::Interact;
    interact->_sequence->_actions = {std::move(action)};
    point->_interactionActions = {interact};
}

}  // namespace

void RemotePlayerPrefabs::Register(std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
                                   std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus) {
    for (const RoomType type : {RoomType::Arena, RoomType::Coven}) {
        const std::string factory = RoomUpdater::RemotePlayerStaticId(type);
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            factory, [factory, type, assetsManager, messageBus](Engine::Transform* parent) {
                return MakeRemotePlayer(factory, parent, type, assetsManager, messageBus);
            });
    }
}

Engine::GameObject* RemotePlayerPrefabs::MakeRemotePlayer(
    const std::string& name, Engine::Transform* parent, RoomType roomType,
    std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
    std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus) {
    auto* object = Location::World::ActorPrefabs::MakeActor(name, parent);
    // Wired up inactive, as an authored prefab is.
    object->SetActive(false);
    auto* player = object->AddComponent<NetworkPlayer>();
    // The model is built under the actor itself, where the animations view finds its animator.
    auto* animations =
        object->AddComponent<CharacterControl::LocationCharacterAnimationsView>(std::move(messageBus));
    auto* creator = object->AddComponent<Customization::CharacterCreator>(std::move(assetsManager));
    creator->_locationCharacterAnimationsView = animations;
    player->characterCreator = creator;
    player->characterAnimationsView = std::make_shared<NetworkPlayerAnimations>(animations);
    // In the arena a tap opens his profile for a fight, in the coven for an alliance.
    auto environment = std::make_shared<Actions::AppOnlineActionsEnvironment>();
    if (roomType == RoomType::Arena)
        AddInteractionPoint(object, std::make_shared<Actions::StartPvpBattleAction>(std::move(environment)));
    else
        AddInteractionPoint(object, std::make_shared<Actions::SendUnionAction>(std::move(environment)));
    object->SetActive(true);
    return object;
}

}  // namespace Gameplay::Online
