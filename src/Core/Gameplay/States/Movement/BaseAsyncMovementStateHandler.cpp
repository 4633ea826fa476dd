/*
 * Runs a derived handler's movement as a coroutine between state entry and exit. Entry hooks up
 * the pause events and starts the loop, which calls DoMovementStart once and then DoMovementStep
 * after each delay until a step returns false. Exit and pause cancel the loop and call
 * DoMovementStop themselves, because a cancelled loop returns without doing so. _tokenSource is
 * the shared state: it exists while a movement counts as running and is replaced at each start, so
 * a loop belonging to an earlier start finds its token cancelled.
 */
#include "Core/Gameplay/States/Movement/BaseAsyncMovementStateHandler.h"

#include <chrono>
#include <utility>

#include "Core/App.h"
#include "Core/Gameplay/ConfigurationChecks.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/Settings/SettingsManager.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Engine/TypeName.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"
#include "Utils/Animations/VatAnimationsController.h"
#include "Utils/Validation/FieldValidator.h"

namespace Core::Gameplay::States::Movement {

// At 60 the period is 1000 / 60 = 16.67, cut to 16 ms; the default 30 gives 33 ms. The negated
// comparison also catches NaN, which compares false with everything.
int BaseAsyncMovementStateHandler::RefreshMilliseconds(float targetFramerate) {
    if (!(targetFramerate > 0.0f)) targetFramerate = DefaultTargetFramerate;
    return static_cast<int>(1000.0f / targetFramerate);
}

float BaseAsyncMovementStateHandler::TargetFramerate() {
    const auto settings = App::SettingsManager();
    return settings ? settings->targetFramerate.value.Value() : DefaultTargetFramerate;
}

// Cancelling is enough here: the waiting loop owns its linked source and reaches its token check
// before it would touch a member.
BaseAsyncMovementStateHandler::~BaseAsyncMovementStateHandler() {
    if (_tokenSource) _tokenSource->Cancel();
}

void BaseAsyncMovementStateHandler::OnStateEnter(const ChangeStateEventArgs& /*eventArgs*/,
                                                 Tasks::CancellationToken /*token*/) {
    // Must come before the pause check, which reads the _gameplayManager that Subscribe fills in.
    Subscribe();
    // A state entered during a pause starts moving at the next resume.
    if (_pauseOnGamePause && _gameplayManager && _gameplayManager->IsPaused()) return;
    StartMovement();
}

void BaseAsyncMovementStateHandler::OnStateExit(const ChangeStateEventArgs& /*eventArgs*/,
                                                Tasks::CancellationToken /*token*/) {
    // Goes first so that a resume can no longer start the movement of a state that has been left.
    Unsubscribe();
    StopMovement();
    StopAnimation();
    // Runs even when the loop already ended by itself and called it, so a derived DoMovementStop
    // has to tolerate a second call.
    DoMovementStop();
}

void BaseAsyncMovementStateHandler::Subscribe() {
    // The flag keeps a repeated entry from subscribing twice. It is set only once a manager was
    // found, so an entry without one leaves the next entry free to look again.
    if (!_pauseOnGamePause || _isSubscribed) return;
    _gameplayManager = gameplayManager;
    if (!_gameplayManager)
        if (const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession())
            _gameplayManager = services->Services().TryGetService<GameplaySystem::IGameplayManager>();
    // Without a gameplay runtime there is no pause to follow.
    if (!_gameplayManager) return;
    _pausedSubscription = _gameplayManager->OnGamePaused.Subscribe([this] { OnGamePaused(); });
    _resumedSubscription = _gameplayManager->OnGameResumed.Subscribe([this] { OnGameResumed(); });
    _isSubscribed = true;
}

void BaseAsyncMovementStateHandler::Unsubscribe() {
    if (!_isSubscribed) return;
    _pausedSubscription.Unsubscribe();
    _resumedSubscription.Unsubscribe();
    _gameplayManager.reset();
    _isSubscribed = false;
}

// The same stop as at exit, but the subscriptions stay, since the resume still has to be heard.
void BaseAsyncMovementStateHandler::OnGamePaused() {
    StopMovement();
    StopAnimation();
    DoMovementStop();
}

// DoMovementStart runs again, so a handler that sets its timers or targets there begins afresh and
// does not continue the interrupted movement.
void BaseAsyncMovementStateHandler::OnGameResumed() {
    StartMovement();
}

// Without an interactable or its object this is the zero vector at each call, so the measured step
// is zero and the animator is told it is not moving.
Engine::Vector3 BaseAsyncMovementStateHandler::TrackedPosition() const {
    Engine::GameObject* object = _interactable ? _interactable->SceneObject() : nullptr;
    return object ? object->GetTransform()->Position() : Engine::Vector3{};
}

void BaseAsyncMovementStateHandler::StartMovement() {
    // Ends a loop that is still waiting, so that at most one loop holds an uncancelled token.
    StopMovement();
    _previousPosition = TrackedPosition();
    _tokenSource = std::make_unique<Tasks::CancellationTokenSource>();
    Tasks::CancellationToken destroyToken;
    if (auto* component = dynamic_cast<Engine::Component*>(_interactable))
        destroyToken = component->DestroyCancellationToken();
    // The loop sees one token that is cancelled by either side: this handler's own source, or the
    // destruction of the interactable's component.
    auto linked =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(_tokenSource->Token(), destroyToken);
    // Taken before the call because linked is moved in the same argument list, whose evaluation
    // order is not fixed.
    Tasks::CancellationToken token = linked.Token();
    RefreshMovementAsync(std::move(linked), std::move(token)).Forget();
}

// Cancels before dropping the source: the loop notices at its next wake-up, while IsMoving turns
// false at once.
void BaseAsyncMovementStateHandler::StopMovement() {
    if (!_tokenSource) return;
    _tokenSource->Cancel();
    _tokenSource.reset();
}

void BaseAsyncMovementStateHandler::StopAnimation() {
    if (Engine::Animator* animator = _animator.Get()) animator->SetBool("move", false);
    if (auto* vat = _vatAnimationController.Get()) vat->SetAnimationState("Idle", false);
}

void BaseAsyncMovementStateHandler::SetAnimation(Engine::Vector3 step) {
    // The limit is compared with a squared length: 1e-5 means a step of about 0.0032 units, or
    // roughly 0.1 units per second at 33 ms steps.
    const bool moving = step.SqrMagnitude() > AnimateMinStep;
    if (Engine::Animator* animator = _animator.Get()) {
        animator->SetBool("move", moving);
        animator->SetFloat("MoveSpeedFactor", 1.0f);
    }
    if (auto* vat = _vatAnimationController.Get()) vat->SetAnimationState("Move", false);
}

// The linked source lives in the frame for as long as the loop runs. `this` is touched only while the
// token is not cancelled: exit, pause and the destructor all cancel it first.
Tasks::Task<void> BaseAsyncMovementStateHandler::RefreshMovementAsync(Tasks::CancellationTokenSource linked,
                                                                      Tasks::CancellationToken token) {
    // Read once per start, so a changed frame rate setting takes effect with the next movement.
    const int refreshMilliseconds = RefreshMilliseconds(TargetFramerate());
    // Each step gets this nominal time, not the time that really passed: 0.033 at the default
    // rate.
    const float refreshDeltaTime = static_cast<float>(refreshMilliseconds) / 1000.0f;
    DoMovementStart();
    // Read again after DoMovementStart, which may have moved the actor; the first step is then
    // measured from the right place.
    _previousPosition = TrackedPosition();
    while (true) {
        co_await Tasks::Delay(std::chrono::milliseconds(refreshMilliseconds));
        // The delay is not given the token, so a cancelled loop still wakes once and must leave
        // here before using the handler.
        if (token.IsCancellationRequested()) co_return;
        if (!DoMovementStep(refreshDeltaTime)) break;
        const Engine::Vector3 position = TrackedPosition();
        SetAnimation(position - _previousPosition);
        _previousPosition = position;
    }
    DoMovementStop();
    // The loop is over: a later stop must not cancel a newer one.
    _tokenSource.reset();
    // Comes last because the interaction may lead to a state change; by then the movement is
    // stopped and the handler no longer counts as moving.
    if (_interactable)
        _interactable->ExecuteInteraction(InteractionSystem::InteractionNames::OnTarget, nullptr);
    (void)linked;
}

const std::string& BaseAsyncMovementStateHandler::RecordName() const {
    // typeid on the polymorphic object yields the concrete handler's type, so log lines name the
    // derived class.
    return Engine::TypeName(typeid(*this));
}

void BaseAsyncMovementStateHandler::Validate(Engine::GameObject* validatedBy) {
    const bool isBaseTemplate = Utils::Validation::FieldValidator::IsBaseTemplate(validatedBy);
    if (!isBaseTemplate) {
        if (_interactable == nullptr)
            Engine::Debug::LogError(Engine::Format("{0} {1} null {2}", RecordName(), "_interactable",
                                                   ConfigurationChecks::ObjectName(validatedBy)));
        // References that are already set are kept; only empty ones are filled from the object's
        // hierarchy.
        if (validatedBy != nullptr) {
            if (!_animator.Get()) _animator = validatedBy->GetComponentInChildren<Engine::Animator>(true);
            if (!_vatAnimationController.Get())
                _vatAnimationController =
                    validatedBy->GetComponentInChildren<Utils::Animations::VatAnimationsController>(true);
        }
        if (!_animator.Get() && !_vatAnimationController.Get())
            Engine::Debug::LogError(Engine::Format("{0} Animator is null", RecordName()));
    }
    // Called for base templates too, with the flag passed on, so each handler decides which checks
    // still apply.
    ValidateFields(validatedBy, isBaseTemplate);
}

}  // namespace Core::Gameplay::States::Movement
