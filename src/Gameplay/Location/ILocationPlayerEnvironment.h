#pragma once

#include "Gameplay/Location/LocationEnvironmentTypes.h"

namespace Gameplay::Location {

// The gameplay runtime of a loaded location and the player in it: the gameplay services' set-up, the
// actors' poses, the player character and camera, the gameplay camera and the music. Main thread.
class ILocationPlayerEnvironment {
public:
    virtual ~ILocationPlayerEnvironment() = default;

    // ---- gameplay runtime and the player ----
    virtual void DisableGameplayCamera() = 0;
    virtual Tasks::Task<void> InitializeGameplayAsync(
        const std::shared_ptr<ILocationInstance>& location, const Configuration::LocationConfig& config,
        const GameShared::Location::Data::LocationProgressDto& progress) = 0;
    virtual void DeinitializeGameplay() = 0;
    // The world position and Euler angles of an actor of the location; empty when no actor has that id.
    virtual std::optional<std::pair<Engine::Vector3, Engine::Vector3>> ActorPose(
        const std::string& actorId) = 0;
    // The player character, made (with the controls linked to it) when missing; false when none can be.
    virtual bool EnsurePlayerCharacter() = 0;
    virtual void SetPlayerPosition(Engine::Vector3 position) = 0;
    virtual void SetPlayerRotation(Engine::Vector3 eulerAngles) = 0;
    virtual bool HasPlayerCamera() const = 0;
    // Makes the player camera, turned to pitch and yaw (or to the character's camera target when empty).
    virtual void InitPlayerCamera(std::optional<std::pair<float, float>> pitchYaw) = 0;
    virtual void SetCharacterLocationActive(bool active) = 0;
    // The player character made by EnsurePlayerCharacter; nullptr before or without one.
    virtual CharacterControl::PlayerCharacterController* PlayerCharacter() = 0;
    // The position and Euler angles the player actor is configured to start at; empty without a player
    // actor or its configuration.
    virtual std::optional<std::pair<Engine::Vector3, Engine::Vector3>> PlayerStartPose() = 0;
    virtual void PlayMusic(Configuration::MusicId musicId) = 0;
};

}  // namespace Gameplay::Location
