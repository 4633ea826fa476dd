#pragma once

// The actor templates of the other participants of a room: an actor in its Main state carrying the remote
// player (NetworkPlayer), its character creator (spawning through the given assets manager), the character's
// location animations view (its emotes' sounds on the given bus) and an interaction point whose Interact
// opens his profile for a fight in the arena (StartPvpBattleAction) and for an alliance in the coven
// (SendUnionAction).

#include <memory>
#include <string>

#include "Gameplay/Online/Room.h"

namespace Core::Data::AssetsManager {
class IAssetsManager;
}
namespace Core::MessageSystem {
class IMessageBus;
}
namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::Online {

class RemotePlayerPrefabs {
public:
    // Registers "arena_remote_player" and "coven_remote_player" with the addressable assets.
    static void Register(std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
                         std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);
    static Engine::GameObject* MakeRemotePlayer(
        const std::string& name, Engine::Transform* parent, RoomType roomType,
        std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
        std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);
};

}  // namespace Gameplay::Online
