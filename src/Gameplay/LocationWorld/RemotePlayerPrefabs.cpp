#include "Gameplay/LocationWorld/RemotePlayerPrefabs.h"

#include <memory>
#include <utility>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/InteractionSystem/Interactable.h"
#include "Core/Storages/ItemStorages.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/TemplateInteractions.h"
#include "Gameplay/Location/UI/InteractPanel.h"
#include "Gameplay/LocationWorld/ActorPrefabs.h"
#include "Gameplay/Online/Actions/AppOnlineActionsEnvironment.h"
#include "Gameplay/Online/Interaction/UnionInteractableTemplateVisual.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "Gameplay/Unions/IUnionManager.h"

namespace Gameplay::Online {

namespace {

constexpr float BodyHeight = 1.8f;
constexpr float BodyWidth = 0.6f;

// An interact button of the HUD's panel showing its template's icon.
Engine::GameObject* MakeInteractButton(const std::string& name, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<Location::UI::InteractButtonCustomIcon>();
    button->spriteDrawer = Engine::GameObject::Create("Icon", object->GetTransform())
                               ->AddComponent<Core::UI::Drawers::SpriteDrawer>();
    return object;
}

// The coven's alliance button: the request's look while the unions service would send it, the "not
// available" look otherwise (another sect, the alliances closed, an alliance already asked or made).
void AddUnionVisual(Engine::GameObject* object, const NetworkPlayer* player) {
    const auto storages = Core::App::ItemStorages();
    auto visual = std::make_shared<UnionInteractableTemplateVisual>(
        RemotePlayerPrefabs::UnionAvailableTemplate, RemotePlayerPrefabs::UnionUnavailableTemplate, player,
        [](std::int64_t rivuruvId, int sectId) {
            const auto unions = GameplayFlow::TryGameplayService<Unions::IUnionManager>();
            return unions && unions->IsUnionRequestAvailable(rivuruvId, sectId);
        },
        storages ? storages->TemplateInteractions() : nullptr);
    object->GetComponent<Core::Gameplay::InteractionSystem::Interactable>()->_visual = std::move(visual);
}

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
    for (const char* button : {UnionAvailableButton, UnionUnavailableButton})
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            button, [button](Engine::Transform* parent) { return MakeInteractButton(button, parent); });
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
    else {
        AddInteractionPoint(object, std::make_shared<Actions::SendUnionAction>(std::move(environment)));
        AddUnionVisual(object, player);
    }
    object->SetActive(true);
    return object;
}

}  // namespace Gameplay::Online
