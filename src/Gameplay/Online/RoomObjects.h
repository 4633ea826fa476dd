#pragma once

// The interactive objects of the online rooms' built-in scenes, run by the player's interactor: in the
// arena its exit (leave the room unless a fight keeps the player in, then the trip to the village), the gate
// to the coven (its price checked, then the join) and the stairs up to the stands (a move behind a
// blackout) and its arcade machine (the flying mini-game); in the coven its exit, the gate to the arena (its
// entry check, then the join) and the stairs. Each is a trigger body in the player's reach and an interaction
// point whose Interact runs its actions in order; a refused check or join cancels the rest.

#include <memory>

#include "Gameplay/Online/Room.h"

namespace Engine {
class GameObject;
}

namespace Core::Gameplay::GameplaySystem::Actions {
class IRoomActivityEnvironment;
}

namespace Gameplay::Online {

namespace Actions {
class IOnlineActionsEnvironment;
}

class RoomObjects {
public:
    // The objects' names in the scenes.
    static constexpr const char* ExitName = "RoomExit";
    static constexpr const char* GateName = "RoomGate";
    static constexpr const char* StairsName = "Stairs";
    // Where the stairs take the player.
    static constexpr const char* StandsName = "Stands";
    // The arena's arcade machine: Interact starts the flying mini-game.
    static constexpr const char* ArcadeMachineName = "ArcadeMachine";
    // Where the exits lead: the village, at the player's start.
    static constexpr const char* ExitLocationId = "location1";
    static constexpr const char* ExitEnterPointActorId = "location1_player";

    // Builds the room's objects into the scene being built; the arcade machine's game is a room activity.
    static void Build(
        RoomType room, const std::shared_ptr<Actions::IOnlineActionsEnvironment>& environment,
        const std::shared_ptr<Core::Gameplay::GameplaySystem::Actions::IRoomActivityEnvironment>& activities);
};

}  // namespace Gameplay::Online
