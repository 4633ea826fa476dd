/*
 * State-enter events from the animator's triggers set _isInIdleState, and Update counts _timer
 * down while that flag is set, then draws a new interval and picks a variation. OnEnable builds
 * the subscriptions that feed the flag and OnDisable drops them.
 */
#include "Core/Gameplay/ActorChangers/RandomIdleAnimationBehaviour.h"

#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Utils/Animations/StateEventsTrigger.h"
#include "Utils/AnimatorHashes.h"

namespace Core::Gameplay::ActorChangers {

void RandomIdleAnimationBehaviour::Awake() {
    if (randomIdleAnimsCount == 0) Engine::Object::Destroy(this);
}

void RandomIdleAnimationBehaviour::OnEnable() {
    _subscriptions.clear();
    _eventTriggers.clear();
    if (Engine::Animator* live = animator.Get())
        _eventTriggers = live->GetBehaviours<Utils::Animations::StateEventsTrigger>();
    // The handlers capture this, so the subscriptions must not outlive the component.
    for (auto* trigger : _eventTriggers)
        _subscriptions.push_back(
            trigger->OnStateEnterHandler.Subscribe([this](int hash) { OnStateEnter(hash); }));
    ResetTimer();
}

void RandomIdleAnimationBehaviour::OnDisable() {
    _subscriptions.clear();
    _eventTriggers.clear();
}

void RandomIdleAnimationBehaviour::OnStateEnter(int stateHash) {
    if (stateHash == Utils::AnimatorHashes::IdleTrigger ||
        stateHash == Utils::AnimatorHashes::IdleUITrigger) {
        // Moving from one idle state to the other keeps the running countdown; arriving from
        // elsewhere restarts it.
        if (!_isInIdleState) ResetTimer();
        _isInIdleState = true;
        return;
    }
    _isInIdleState = false;
}

void RandomIdleAnimationBehaviour::Update() {
    if (!_isInIdleState) return;
    _timer -= Engine::Time::DeltaTime();
    if (_timer > 0.0f) return;
    // Restarted before playing, so the next interval runs even when PlayRandomIdleAnimation
    // returns early.
    ResetTimer();
    PlayRandomIdleAnimation();
}

void RandomIdleAnimationBehaviour::ResetTimer() {
    _timer = Source().Range(minIdleSwitchTime, maxIdleSwitchTime);
}

void RandomIdleAnimationBehaviour::PlayRandomIdleAnimation() {
    Engine::Animator* live = animator.Get();
    if (randomIdleAnimsCount == 0 || !live || live->Speed() == 0.0f) return;
    // The upper bound is exclusive, hence the + 1: a count of 3 gives Range(1, 4), which yields 1,
    // 2 or 3.
    live->SetInteger(Utils::AnimatorHashes::IdleTypeParameterId, Source().Range(1, randomIdleAnimsCount + 1));
}

void RandomIdleAnimationBehaviour::OnValidate() {
    if (!animator.Get()) animator = GetComponentInChildren<Engine::Animator>(true);
}

Engine::RandomSource& RandomIdleAnimationBehaviour::Source() const {
    return random ? *random : Engine::Random::Default();
}

}  // namespace Core::Gameplay::ActorChangers
