/*
 * Chooses a footstep sound from the ground below a foot and the animator's speed factor. The
 * provider applies the time threshold, casts a short ray down and passes the hit material and
 * speed to the config, which searches its speed bands. Both classes have a Validate that logs
 * missing references.
 */
#include "Core/Media/Footsteps.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "Engine/Animator.h"
#include "Engine/Collider.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Physics.h"
#include "Engine/Transform.h"
#include "Utils/Validation/FieldValidator.h"

namespace Core::Media {

namespace {

// One clock shared by all providers; being a function-local static, it is created on first use.
std::function<FootstepsSoundIdProvider::Clock::time_point()>& Now() {
    static std::function<FootstepsSoundIdProvider::Clock::time_point()> now = [] {
        return FootstepsSoundIdProvider::Clock::now();
    };
    return now;
}

constexpr int MoveSpeedFactorParameter = Engine::Animator::StringToHash("MoveSpeedFactor");

}  // namespace

Core::Media::SoundId FootstepsSoundConfig::GetSoundId(const Engine::PhysicMaterial* physicMaterial,
                                                      float moveSpeed) const {
    const float factor = std::clamp(moveSpeed, 0.0f, 1.0f);
    std::optional<Core::Media::SoundId> found;
    for (const auto& band : footstepsMoveSpeed) {
        // A band applies up to its own factor: at speed 0.7 a 0.5 band is skipped and a 1.0 band
        // is considered. Clamping keeps a speed of 1.7 within the 1.0 band.
        if (band.moveSpeedFactor < factor) continue;
        if (!physicMaterial) {
            found = band.defaultSound;
            break;
        }
        for (const auto& pair : band.footsteps)
            if (pair.material.get() == physicMaterial) found = pair.sound;
    }
    if (found) return *found;
    Engine::Debug::LogError(Engine::Format("There's no footstep sound on {0}. MoveSpeed {1}", name, factor));
    return Core::Media::SoundId::None;
}

void FootstepsSoundConfig::Validate() const {
    for (const auto& band : footstepsMoveSpeed)
        for (const auto& pair : band.footsteps)
            if (!pair.material) Engine::Debug::LogError("FootstepSoundPair material is null");
}

void FootstepsSoundIdProvider::SetClock(std::function<Clock::time_point()> now) {
    // An empty function restores the steady clock.
    Now() = now ? std::move(now) : [] { return Clock::now(); };
}

Core::Media::SoundId FootstepsSoundIdProvider::SoundId() const {
    const auto now = Now()();
    const auto* config_ = config.get();
    // With a threshold of 100, a call 60 ms after the last step yields None, while one at exactly
    // 100 ms goes on.
    if (_lastFootstepTime && config_ &&
        std::chrono::duration<float, std::milli>(now - *_lastFootstepTime).count() <
            config_->ThresholdMilliseconds())
        return Core::Media::SoundId::None;
    const auto* foot = target.Get();
    if (!foot || !config_) return Core::Media::SoundId::None;
    Engine::RaycastHit hit;
    // Starting 0.14 above the foot with a length of 0.28, the ray reaches 0.14 below it, so a foot
    // slightly sunk into the ground still finds it.
    const Engine::Vector3 from = foot->Position() + Engine::Vector3::Up() * GroundCheckOffset;
    if (!Engine::Physics::Raycast(from, Engine::Vector3::Down(), hit, GroundCheckLenght, 1u,
                                  Engine::QueryTriggerInteraction::Ignore))
        return Core::Media::SoundId::None;
    // Recorded only after a hit, so a call that finds no ground does not delay the next step.
    _lastFootstepTime = now;
    const auto* animator_ = animator.Get();
    // Without an animator the speed counts as 0.
    const float speed = animator_ ? animator_->GetFloat(MoveSpeedFactorParameter) : 0.0f;
    return config_->GetSoundId(hit.collider ? hit.collider->sharedMaterial.get() : nullptr, speed);
}

void FootstepsSoundIdProvider::Validate(Engine::GameObject* validatedBy) {
    // Fills a missing animator from the validated object's hierarchy before the check below
    // reports it.
    if (!animator.Get() && validatedBy)
        animator = validatedBy->GetComponentInChildren<Engine::Animator>(true);
    const std::string provider = "FootstepsSoundIdProvider";
    // A base template leaves the animator to the objects made from it.
    const bool baseTemplate = Utils::Validation::FieldValidator::IsBaseTemplate(validatedBy);
    if (!animator.Get() && !baseTemplate)
        Engine::Debug::LogError(Engine::Format("{0} {1} is null", provider, "animator"));
    if (!target.Get()) Engine::Debug::LogError(Engine::Format("{0} {1} is null", provider, "target"));
    if (!config) {
        Engine::Debug::LogError(Engine::Format("{0} {1} is null", provider, "config"));
        return;
    }
    config->Validate();
}

}  // namespace Core::Media
