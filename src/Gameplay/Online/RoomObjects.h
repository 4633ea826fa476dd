#pragma once

// The names of the interactive objects of the online rooms' scenes (world files scenes/location_arena_main
// and scenes/location_koven_main): in the arena its exit (leave the room unless a fight keeps the player in,
// then the trip to the village), the gate to the coven (its price checked, then the join), the stairs up to
// the stands (a move behind a blackout), its arcade machine (the flying mini-game, ended when the player
// walks away) and its mirror (a paid change of the character's look, then a fresh join); in the coven its
// exit, the gate to the arena (its entry check, then the join) and the stairs. Each is a trigger body in the
// player's reach and an interaction point whose Interact runs its actions in order; a refused check or join
// cancels the rest.

namespace Gameplay::Online {

class RoomObjects {
public:
    static constexpr const char* ExitName = "RoomExit";
    static constexpr const char* GateName = "RoomGate";
    static constexpr const char* StairsName = "Stairs";
    // Where the stairs take the player.
    static constexpr const char* StandsName = "Stands";
    static constexpr const char* ArcadeMachineName = "ArcadeMachine";
    static constexpr const char* MirrorName = "Mirror";
    // Where the exits lead: the village, at the player's start.
    static constexpr const char* ExitLocationId = "location1";
    static constexpr const char* ExitEnterPointActorId = "location1_player";
};

}  // namespace Gameplay::Online
