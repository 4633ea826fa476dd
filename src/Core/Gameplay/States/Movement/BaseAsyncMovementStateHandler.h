#pragma once

// State handlers that move their actor while the state lasts. Entering the state starts a loop that steps
// the movement at the user's target frame rate with a fixed step time until the step says the movement is
// over; the actor's interactable then receives OnTarget. Leaving the state, or a gameplay pause when the
// handler follows it, stops the loop; a resume starts the movement over. Main thread.

#include <memory>
#include <string>

#include "Core/Gameplay/States/IStateHandler.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/Animations/VatAnimationsController.h"

namespace Core::Gameplay::InteractionSystem {
class IInteractable;
}
namespace Core::Gameplay::GameplaySystem {
class IGameplayManager;
}

namespace Core::Gameplay::States::Movement {

class BaseAsyncMovementStateHandler : public IStateHandler {
public:
    // A squared step length above it counts as moving.
    static constexpr float AnimateMinStep = 1e-5f;
    static constexpr float DefaultTargetFramerate = 30.0f;

    // The step period for a target frame rate, truncated to whole milliseconds. A rate that is not
    // positive (an unset or broken setting) counts as the default, instead of dividing by zero.
    static int RefreshMilliseconds(float targetFramerate);
    // The user's "target_framerate" setting; the default without a settings manager.
    static float TargetFramerate();

    BaseAsyncMovementStateHandler() = default;
    BaseAsyncMovementStateHandler(const BaseAsyncMovementStateHandler&) = delete;
    BaseAsyncMovementStateHandler& operator=(const BaseAsyncMovementStateHandler&) = delete;
    // Stops a running loop: it must not step a handler that is gone.
    ~BaseAsyncMovementStateHandler() override;

    void OnStateEnter(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken token) override;
    void OnStateExit(const ChangeStateEventArgs& eventArgs, Tasks::CancellationToken token) override;
    void Dispose() override { Unsubscribe(); }

    bool IsMoving() const { return _tokenSource != nullptr; }

    // The editor check against the actor's object: a missing interactable, and neither animator nor
    // vertex-animation player set or found under the object, are logged as errors; then the handler's own
    // checks. Base templates (objects named "..._Base") skip all but the checks their handler keeps.
    void Validate(Engine::GameObject* validatedBy) override;

    // Authored. The interactable's object is the one whose position is tracked; when it is a component,
    // destroying it ends the loop.
    InteractionSystem::IInteractable* _interactable = nullptr;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Utils::Animations::VatAnimationsController> _vatAnimationController;
    bool _pauseOnGamePause = false;

    // The manager whose pause is followed; the gameplay services' one when unset.
    std::shared_ptr<GameplaySystem::IGameplayManager> gameplayManager;

protected:
    virtual void DoMovementStart() = 0;
    // True: the movement goes on.
    virtual bool DoMovementStep(float deltaTime) = 0;
    virtual void DoMovementStop() = 0;
    // The handler's own editor checks.
    virtual void ValidateFields(Engine::GameObject* /*validatedBy*/, bool /*isBaseTemplate*/) {}
    const std::string& RecordName() const;

private:
    void Subscribe();
    void Unsubscribe();
    void StartMovement();
    void StopMovement();
    void StopAnimation();
    void SetAnimation(Engine::Vector3 step);
    void OnGamePaused();
    void OnGameResumed();
    Engine::Vector3 TrackedPosition() const;
    Tasks::Task<void> RefreshMovementAsync(Tasks::CancellationTokenSource linked,
                                           Tasks::CancellationToken token);

    bool _isSubscribed = false;
    std::unique_ptr<Tasks::CancellationTokenSource> _tokenSource;
    Engine::Vector3 _previousPosition{};
    std::shared_ptr<GameplaySystem::IGameplayManager> _gameplayManager;
    Engine::Subscription _pausedSubscription;
    Engine::Subscription _resumedSubscription;
};

}  // namespace Core::Gameplay::States::Movement
