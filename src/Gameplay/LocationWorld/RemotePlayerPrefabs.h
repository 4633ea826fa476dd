#pragma once

// The actor templates of the other participants of a room: an actor in its Main state carrying the remote
// player (NetworkPlayer), its character creator (spawning through the given assets manager), the character's
// location animations view (its emotes' sounds on the given bus) and an interaction point whose Interact
// opens his profile for a fight in the arena (StartPvpBattleAction) and for an alliance in the coven
// (SendUnionAction). In the coven the interact button's look follows the unions service
// (UnionInteractableTemplateVisual over the item storages' interaction templates): the request while one
// may be sent to him, "not available" otherwise.

#include <cstdint>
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
    // The coven's interaction templates (assets/config/interaction_templates.json) and their buttons.
    static constexpr std::int32_t UnionAvailableTemplate = 11;
    static constexpr std::int32_t UnionUnavailableTemplate = 12;
    static constexpr const char* UnionAvailableButton = "Interact_Button_Union";
    static constexpr const char* UnionUnavailableButton = "Interact_Button_Union_Unavailable";

    // Registers "arena_remote_player" and "coven_remote_player" and the two union buttons with the
    // addressable assets.
    static void Register(std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
                         std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);
    static Engine::GameObject* MakeRemotePlayer(
        const std::string& name, Engine::Transform* parent, RoomType roomType,
        std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
        std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);
};

}  // namespace Gameplay::Online
