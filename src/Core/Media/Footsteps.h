#pragma once

// Footstep sounds: a table of sounds by ground material in bands of walking speed, and the provider that
// picks the sound for the ground under a foot, at most one step every thresholdMilliseconds. Main thread.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Media/ISoundIdProvider.h"
#include "Engine/Animator.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"

namespace Engine {
class PhysicMaterial;
}  // namespace Engine

namespace Core::Media {

struct FootstepSoundPair {
    std::shared_ptr<const Engine::PhysicMaterial> material;
    Core::Media::SoundId sound = Core::Media::SoundId::Generic_Footstep;
};

struct FootstepsMoveSpeedPair {
    // The band's upper speed factor (0 to 1).
    float moveSpeedFactor = 1.0f;
    // On ground without a material.
    Core::Media::SoundId defaultSound = Core::Media::SoundId::Generic_Footstep;
    std::vector<FootstepSoundPair> footsteps;
};

class FootstepsSoundConfig {
public:
    std::string name = "FootstepsSoundConfig";
    int thresholdMilliseconds = 100;
    std::vector<FootstepsMoveSpeedPair> footstepsMoveSpeed;

    float ThresholdMilliseconds() const { return static_cast<float>(thresholdMilliseconds); }
    // The bands whose upper factor is not below the speed (kept within 0 to 1): for no material the first
    // one's default sound, else the sound of a pair of that material, the last band's match winning. None
    // found: the error "There's no footstep sound on {0}. MoveSpeed {1}" and None.
    Core::Media::SoundId GetSoundId(const Engine::PhysicMaterial* physicMaterial, float moveSpeed) const;
    // Logs "FootstepSoundPair material is null" for each pair without a material.
    void Validate() const;
};

class FootstepsSoundIdProvider final : public ISoundIdProvider {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr float GroundCheckOffset = 0.14f;
    static constexpr float GroundCheckLenght = 0.28f;

    Engine::Ref<Engine::Transform> target;
    Engine::Ref<Engine::Animator> animator;
    std::shared_ptr<const FootstepsSoundConfig> config;

    // None within the threshold of the last step or without ground just below the target.
    Core::Media::SoundId SoundId() const override;
    void Validate(Engine::GameObject* validatedBy) override;

    // The local clock the spacing is measured on (tests set it).
    static void SetClock(std::function<Clock::time_point()> now);

private:
    mutable std::optional<Clock::time_point> _lastFootstepTime;
};

}  // namespace Core::Media
