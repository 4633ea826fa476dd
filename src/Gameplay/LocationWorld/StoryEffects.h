#pragma once

// The effect objects of the story location's square around the player's start (scenes/location1_props.json):
// a blood pool that spreads, a shrine whose row of skulls lights up one after another while the player
// stands at it, a stone face that follows the player, a lantern turned to the camera and a raven that
// trails after the cart; and the crypt on the way to the lair, whose door, lamp, dust, bell, mist and
// candles answer the player coming in. The names and places that the file gives them.

#include "Engine/Math.h"

namespace Gameplay::Location::World {

struct StoryEffects {
    static constexpr const char* CryptName = "Crypt";
    static constexpr const char* DoorClosedName = "DoorClosed";
    static constexpr const char* DoorOpenName = "DoorOpen";
    static constexpr Engine::Vector3 CryptAt{-8.0f, 0.0f, -7.5f};
};

}  // namespace Gameplay::Location::World
