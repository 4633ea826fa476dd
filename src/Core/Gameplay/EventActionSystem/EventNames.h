#pragma once

#include "Engine/Animator.h"

namespace Core::Gameplay::EventActionSystem {

// The event names the battle scene and the animations fire, and their name hashes.
struct EventNames {
    static constexpr const char* Start = "Start";
    static constexpr const char* TakeHit = "TakeHit";
    static constexpr const char* Blood = "Blood";
    static constexpr const char* Hit = "Hit";
    static constexpr const char* TakeDamage = "TakeDamage";

    static constexpr int StartHash = Engine::Animator::StringToHash(Start);
    static constexpr int TakeHitHash = Engine::Animator::StringToHash(TakeHit);
    static constexpr int BloodHash = Engine::Animator::StringToHash(Blood);
    static constexpr int HitHash = Engine::Animator::StringToHash(Hit);
    static constexpr int TakeDamageHash = Engine::Animator::StringToHash(TakeDamage);
};

}  // namespace Core::Gameplay::EventActionSystem
