#pragma once

#include <string>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Gameplay::ArcadeGames::FlappyBat {

// The flying mini-game's scene assets as the catalogue makes them: the container (controller, orthographic
// camera, background and the two parents), the bat with its collision centre, the three pillars, the drop
// and the background copy. nullptr for another id.
struct FlappyBatPrefabs {
    static Engine::GameObject* Make(const std::string& id, Engine::Transform* parent);

    // Sizes in world units of the shipped sprites.
    static constexpr float PillarWidth = 1.5f;
    static constexpr float PillarTopHeight = 8.0f;
    static constexpr float PillarBottom1Height = 8.0f;
    static constexpr float PillarBottom2Height = 7.0f;
    static constexpr float BackgroundWidth = 8.0f;
    static constexpr float BackgroundHeight = 10.0f;
    static constexpr float CameraOrthographicSize = 5.0f;
};

}  // namespace Gameplay::ArcadeGames::FlappyBat
