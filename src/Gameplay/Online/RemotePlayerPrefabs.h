#pragma once

// The actor templates of the other participants of a room: an actor in its Main state carrying the remote
// player (NetworkPlayer), its character creator and an interaction point whose Interact opens his profile
// for a fight in the arena (StartPvpBattleAction) and for an alliance in the coven (SendUnionAction).

#include <string>

#include "Gameplay/Online/Room.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::Online {

class RemotePlayerPrefabs {
public:
    // Registers "arena_remote_player" and "coven_remote_player" with the addressable assets.
    static void Register();
    static Engine::GameObject* MakeRemotePlayer(const std::string& name, Engine::Transform* parent,
                                                RoomType roomType);
};

}  // namespace Gameplay::Online
