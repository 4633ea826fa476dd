/*
 * Registers factories for the remote players of the arena and coven rooms and for the two union
 * buttons, and completes each player's prefab in code. Register makes one set of world files that
 * both room factories share; a factory, when called, runs MakeRemotePlayer with the room type,
 * assets manager and message bus it captured. MakeRemotePlayer instantiates the inactive actor,
 * links its components to one another and activates it last.
 */
#include "Gameplay/LocationWorld/RemotePlayerPrefabs.h"

#include <memory>
#include <utility>

#include "Core/Gameplay/ActorSystem/Actor.h"
#include "Core/Gameplay/States/StatesController.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/World/WorldFiles.h"
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Interfaces/SessionServicesSource.h"
#include "Gameplay/Location/UI/InteractPanel.h"
#include "Gameplay/LocationWorld/LocationActionEnvironments.h"
#include "Gameplay/LocationWorld/WorldKinds.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/RoomUpdater.h"
#include "Rendering/PauseAnimatorOnLOD.h"

namespace Gameplay::Online {

namespace {

// An interact button of the HUD's panel showing its template's icon.
Engine::GameObject* MakeInteractButton(const std::string& name, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(name, parent);
    object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<Location::UI::InteractButtonCustomIcon>();
    // The drawer sits on a child object of its own, and the button component keeps a pointer to
    // it.
    button->spriteDrawer = Engine::GameObject::Create("Icon", object->GetTransform())
                               ->AddComponent<Core::UI::Drawers::SpriteDrawer>();
    return object;
}

}  // namespace

std::shared_ptr<Engine::World::WorldFiles> RemotePlayerPrefabs::MakeFiles() {
    return std::make_shared<Engine::World::WorldFiles>(Location::World::MakeWorldKinds(
        Location::World::LocationActionEnvironments::MakeApp(GameplayFlow::CurrentSessionServices())));
}

void RemotePlayerPrefabs::Register(std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
                                   std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus) {
    const auto files = MakeFiles();
    for (const RoomType type : {RoomType::Arena, RoomType::Coven}) {
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            RoomUpdater::RemotePlayerStaticId(type),
            [files, type, assetsManager, messageBus](Engine::Transform* parent) {
                // The captured pointers are copied on each call, so the same factory can go on to
                // make the next player of its room type.
                return MakeRemotePlayer(*files, parent, type, assetsManager, messageBus);
            });
    }
    // The lambda captures the pointer to the name, not its characters; that works because the
    // names are string constants that live for the whole program.
    for (const char* button : {UnionAvailableButton, UnionUnavailableButton})
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            button, [button](Engine::Transform* parent) { return MakeInteractButton(button, parent); });
}

Engine::GameObject* RemotePlayerPrefabs::MakeRemotePlayer(
    Engine::World::WorldFiles& files, Engine::Transform* parent, RoomType roomType,
    std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
    std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus) {
    // The file's actor stays inactive until what needs the app's services is wired up.
    auto* object = files.InstantiatePrefab(RoomUpdater::RemotePlayerStaticId(roomType), parent);
    object->GetComponent<Core::Gameplay::ActorSystem::Actor>()->_states =
        std::make_shared<Core::Gameplay::States::StatesController>();
    auto* player = object->GetComponent<NetworkPlayer>();
    // The model is built under the actor itself, where the animations view finds its animator.
    auto* animations =
        object->AddComponent<CharacterControl::LocationCharacterAnimationsView>(std::move(messageBus));
    auto* creator = object->AddComponent<Customization::CharacterCreator>(std::move(assetsManager));
    // Creator and player use the same animations view, so it is added first: the creator holds it
    // directly, the player through a NetworkPlayerAnimations wrapper.
    creator->_locationCharacterAnimationsView = animations;
    player->characterCreator = creator;
    player->characterAnimationsView = std::make_shared<NetworkPlayerAnimations>(animations);
    // The file's level-of-detail pause drives the animator of the model the creator builds (made at run
    // time, so not in the file). The handler lives as long as the creator, its event's owner.
    if (auto* pause = object->GetComponent<::Rendering::PauseAnimatorOnLOD>())
        creator->OnCreate
            .Subscribe([creator, pause = Engine::Ref<::Rendering::PauseAnimatorOnLOD>(pause)] {
                // The Ref is checked at each event because the pause component may be gone before
                // the creator is; the raw creator pointer needs no check, as its own event calls
                // the handler. Each new model's animator replaces the previous one.
                if (auto* live = pause.Get()) live->_animator = creator->CharacterAnimator();
            })
            .Release();
    // Comes after the subscription, so that a model created on waking also gives its animator to
    // the pause.
    object->SetActive(true);
    return object;
}

}  // namespace Gameplay::Online
