/*
 * Registers one actor factory per room type, under the same id that RoomUpdater puts into a remote
 * player's configuration. Both take it from RemotePlayerStaticId, so a renamed id stays in step.
 */
#include "Gameplay/Online/RemotePlayerPrefabs.h"

#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Location/World/ActorPrefabs.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/RoomUpdater.h"

namespace Gameplay::Online {

void RemotePlayerPrefabs::Register() {
    for (const RoomType type : {RoomType::Arena, RoomType::Coven}) {
        const std::string factory = RoomUpdater::RemotePlayerStaticId(type);
        // The lambda captures the id by value, since it can run after this loop's string is gone.
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            factory, [factory](Engine::Transform* parent) { return MakeRemotePlayer(factory, parent); });
    }
}

Engine::GameObject* RemotePlayerPrefabs::MakeRemotePlayer(const std::string& name,
                                                          Engine::Transform* parent) {
    auto* object = Location::World::ActorPrefabs::MakeActor(name, parent);
    // The creator is assigned after the player component was added, so NetworkPlayer cannot count
    // on it while it is being added.
    auto* player = object->AddComponent<NetworkPlayer>();
    player->characterCreator = object->AddComponent<Customization::CharacterCreator>();
    return object;
}

}  // namespace Gameplay::Online
