#pragma once

// The named reactions of a character model: general action sequences, visual effects, sounds and
// animation parameters, addressed by name or by the name's hash (Engine::Animator::StringToHash, the same
// hash animator states carry), plus the animator's state enter and exit notices. Main thread.

#include <string>

#include "Tasks/Task.h"

namespace Core::Gameplay::EventActionSystem {

class IEventHandler {
public:
    virtual ~IEventHandler() = default;

    // Started without being awaited; a name that is not listed is logged.
    virtual void FireEvent(const std::string& eventId) = 0;
    virtual void VFX(const std::string& vfxId) = 0;
    virtual void SFX(const std::string& sfxId) = 0;
    virtual void PlayAnimation(const std::string& animationId) = 0;

    // True when an entry was found, once its action has completed; an entry's failure is rethrown.
    virtual Tasks::Task<bool> FireEventById(int eventHash) = 0;
    virtual Tasks::Task<bool> VFXById(int eventHash) = 0;
    virtual Tasks::Task<bool> SFXById(int eventHash) = 0;
    virtual Tasks::Task<bool> PlayAnimationById(int eventHash) = 0;

    virtual void OnAnimationStateEnter(int stateHash) = 0;
    virtual void OnAnimationStateExit(int stateHash) = 0;
};

}  // namespace Core::Gameplay::EventActionSystem
