#pragma once

// The actor templates of the other participants of a room. The world files "arena_remote_player" and
// "coven_remote_player" (assets/world/prefabs) hold the actor, the remote player (NetworkPlayer), his body
// and the interaction point whose Interact opens his profile for a fight in the arena (StartPvpBattleAction)
// and for an alliance in the coven (SendUnionAction); in the coven the interact button's look follows the
// unions service (UnionInteractableTemplateVisual over templates 11 and 12): the request while one may be
// sent to him, "not available" otherwise. Both files carry a LOD group (the body near, a coarse body
// further off, nothing beyond) and the pause that freezes the model's animator on the coarse level and
// switches it off when culled. The spawn adds what needs the app's services before the actor
// wakes: its Main state, the character creator (spawning through the given assets manager) and the
// character's location animations view (its emotes' sounds on the given bus), and gives the pause the
// animator of each model the creator builds.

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
namespace Engine::World {
class WorldFiles;
}

namespace Gameplay::Online {

class RemotePlayerPrefabs {
public:
    // The coven's interaction templates (assets/config/interaction_templates.json) and their buttons.
    static constexpr std::int32_t UnionAvailableTemplate = 11;
    static constexpr std::int32_t UnionUnavailableTemplate = 12;
    static constexpr const char* UnionAvailableButton = "Interact_Button_Union";
    static constexpr const char* UnionUnavailableButton = "Interact_Button_Union_Unavailable";

    // The world files with the world's kinds, whose actions work in the play session running at the time.
    static std::shared_ptr<Engine::World::WorldFiles> MakeFiles();
    // Registers "arena_remote_player" and "coven_remote_player" and the two union buttons with the
    // addressable assets.
    static void Register(std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
                         std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);
    // The room type's file made under parent and completed; DataFileError when the file is broken.
    static Engine::GameObject* MakeRemotePlayer(
        Engine::World::WorldFiles& files, Engine::Transform* parent, RoomType roomType,
        std::shared_ptr<Core::Data::AssetsManager::IAssetsManager> assetsManager,
        std::shared_ptr<Core::MessageSystem::IMessageBus> messageBus);
};

}  // namespace Gameplay::Online
