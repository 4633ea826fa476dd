#pragma once

// The effect objects of the story location's square around the player's start: a blood pool that spreads,
// a shrine whose row of skulls lights up one after another while the player stands at it, a stone face
// that follows the player, a lantern turned to the camera and a raven that trails after the cart; and the
// crypt on the way to the lair, whose door, lamp, dust, bell, mist and candles answer the player coming in.

#include "Engine/Math.h"

namespace Engine {
class Transform;
}

namespace Gameplay::Location::World {

class StoryEffects {
public:
    static constexpr const char* BloodPoolName = "BloodPool";
    static constexpr const char* ShrineName = "SkullShrine";
    static constexpr const char* StatueName = "StoneFace";
    static constexpr const char* LanternName = "Lantern";
    static constexpr const char* RavenName = "Raven";
    // The crypt on the road to the lair, and its door's two looks.
    static constexpr const char* CryptName = "Crypt";
    static constexpr const char* DoorClosedName = "DoorClosed";
    static constexpr const char* DoorOpenName = "DoorOpen";
    static constexpr Engine::Vector3 CryptAt{-8.0f, 0.0f, -7.5f};
    static constexpr int SkullCount = 3;
    static constexpr int SkullDelayMs = 250;

    static void Build(Engine::Transform* parent);
};

}  // namespace Gameplay::Location::World
