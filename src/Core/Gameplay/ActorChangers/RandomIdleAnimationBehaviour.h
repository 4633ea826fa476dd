#pragma once

// Makes an idling character play one of its idle variations at random intervals: while the animator is in
// the "idle" or "idle-UI" state (told by its state-event triggers), every minIdleSwitchTime to
// maxIdleSwitchTime seconds the integer parameter "idleRandom" is set to a variation from 1 to
// randomIdleAnimsCount. A component made with no variation removes itself.

#include <vector>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"

namespace Engine {
class RandomSource;
}
namespace Utils::Animations {
class StateEventsTrigger;
}

namespace Core::Gameplay::ActorChangers {

class RandomIdleAnimationBehaviour : public Engine::Component {
public:
    // Draws the time to the next variation.
    void ResetTimer();
    // Sets "idleRandom" to a random variation, unless there is none or the animator is stopped (speed 0).
    void PlayRandomIdleAnimation();
    // Editor: a missing animator is taken from the character's children.
    void OnValidate();

    bool IsInIdleState() const { return _isInIdleState; }
    float Timer() const { return _timer; }

    Engine::Ref<Engine::Animator> animator;
    float minIdleSwitchTime = 3.0f;
    float maxIdleSwitchTime = 8.0f;
    int randomIdleAnimsCount = 1;
    // The engine's shared source when unset.
    Engine::RandomSource* random = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnStateEnter(int stateHash);
    Engine::RandomSource& Source() const;

    bool _isInIdleState = false;
    float _timer = 0.0f;
    std::vector<Utils::Animations::StateEventsTrigger*> _eventTriggers;
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Core::Gameplay::ActorChangers
