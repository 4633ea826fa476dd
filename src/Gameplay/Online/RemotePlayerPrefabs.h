#pragma once

// The actor templates of the other participants of a room: an actor in its Main state carrying the remote
// player (NetworkPlayer) and its character creator.

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::Online {

class RemotePlayerPrefabs {
public:
    // Registers "arena_remote_player" and "coven_remote_player" with the addressable assets.
    static void Register();
    static Engine::GameObject* MakeRemotePlayer(const std::string& name, Engine::Transform* parent);
};

}  // namespace Gameplay::Online
