#pragma once

// The effect objects of the story location's square around the player's start: a blood pool that spreads,
// a shrine whose row of skulls lights up one after another while the player stands at it, a stone face
// that follows the player, a lantern turned to the camera and a raven that trails after the cart.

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
    static constexpr int SkullCount = 3;
    static constexpr int SkullDelayMs = 250;

    static void Build(Engine::Transform* parent);
};

}  // namespace Gameplay::Location::World
