/*
 * Drives the character's animator and learns its progress from state-enter events, which store the
 * last entered state in _currentStateHash. InitializeAnimator has to run first, and again for each
 * new model. An emote is a coroutine: it sets a number on the animator, then polls that hash once
 * a frame until an emote state has been entered and left. Looping wraps this coroutine in a second
 * one with its own cancellation source, so an emote can be cancelled without its loop.
 */
#include "Gameplay/CharacterControl/LocationCharacterAnimationsView.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/Time.h"
#include "Network/GameShared/User/Data/CharacterAnimationTypeName.h"
#include "Tasks/Waits.h"

namespace Gameplay::CharacterControl {

namespace {
constexpr int EmoteParameter = Engine::Animator::StringToHash("Emote");
constexpr int MoveParameter = Engine::Animator::StringToHash("move");
constexpr int MoveSpeedFactorParameter = Engine::Animator::StringToHash("MoveSpeedFactor");
constexpr int ReadyParameter = Engine::Animator::StringToHash("ready");
constexpr const char* WeaponCategory = "weapon";

using Kind = GameShared::User::Data::CharacterAnimationType;

std::unique_ptr<Tasks::CancellationTokenSource> LinkedSource(Tasks::CancellationToken token) {
    return std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(std::move(token)));
}

void CancelAndDrop(std::unique_ptr<Tasks::CancellationTokenSource>& source) {
    if (!source) return;
    source->Cancel();
    source.reset();
}
}  // namespace

// Searched only for membership; which emote plays is decided by the number sent in Emote, not by a
// place in this list.
const std::array<int, 12> LocationCharacterAnimationsView::EmoteAnimations{
    Engine::Animator::StringToHash("Emote-01"),       Engine::Animator::StringToHash("Emote-02"),
    Engine::Animator::StringToHash("Emote-03"),       Engine::Animator::StringToHash("Emote-04"),
    Engine::Animator::StringToHash("Emote-05"),       Engine::Animator::StringToHash("Emote-06"),
    Engine::Animator::StringToHash("Emote-07"),       Engine::Animator::StringToHash("Emote-08"),
    Engine::Animator::StringToHash("Emote-09"),       Engine::Animator::StringToHash("Emote-10"),
    Engine::Animator::StringToHash("Emote-Dance-01"), Engine::Animator::StringToHash("Emote-Dance-02")};

LocationCharacterAnimationsView::LocationCharacterAnimationsView(
    std::shared_ptr<::Core::MessageSystem::IMessageBus> messageBus)
    : _messageBus(std::move(messageBus)) {}

LocationCharacterAnimationsView::~LocationCharacterAnimationsView() = default;

void LocationCharacterAnimationsView::InitializeAnimator() {
    // Drops the former model's handler first, so that its events no longer reach
    // _currentStateHash. The hash itself is kept until the new handler reports a state.
    Unsubscribe();
    _animator = GetComponentInChildren<Engine::Animator>(true);
    auto* animator = _animator.Get();
    _customizableEquipmentView =
        animator ? animator->GetComponentInChildren<Customization::CustomizableEquipmentView>(true) : nullptr;
    _eventActionsHandler =
        animator
            ? animator->GetComponentInChildren<::Core::Gameplay::EventActionSystem::EventActionsHandler>(true)
            : nullptr;
    if (auto* handler = _eventActionsHandler.Get())
        _stateEnterSubscription =
            handler->OnAnimationStateEnterEvent.Subscribe([this](int hash) { _currentStateHash = hash; });
}

void LocationCharacterAnimationsView::Unsubscribe() {
    _stateEnterSubscription.Unsubscribe();
}

void LocationCharacterAnimationsView::SetSpeed(float speedFactor) {
    auto* animator = _animator.Get();
    if (animator == nullptr) return;
    const bool moving = speedFactor > _minSpeedFactorToMove;
    animator->SetBool(MoveParameter, moving);
    // The old factor is read before it is overwritten, because only an increase ends an emote.
    // With the default minimum of 0.07, going from 0 to 0.5 resets a playing emote, while 0.5
    // again or a drop to 0.3 does not.
    const float previous = animator->GetFloat(MoveSpeedFactorParameter);
    animator->SetFloat(MoveSpeedFactorParameter, speedFactor);
    // Walking off cancels the emote on the animator.
    if (moving && speedFactor > previous && _playingEmote) ResetEmote();
}

void LocationCharacterAnimationsView::ResetSpeed() {
    auto* animator = _animator.Get();
    if (animator == nullptr) return;
    animator->SetBool(MoveParameter, false);
    animator->SetFloat(MoveSpeedFactorParameter, 0.0f);
}

// A weapon counts only once it has created assets, so callers can take null as nothing to scale.
Customization::EquipmentView* LocationCharacterAnimationsView::Weapon() const {
    auto* holder = _customizableEquipmentView.Get();
    auto* weapon = holder ? holder->GetEquipmentView(WeaponCategory) : nullptr;
    return weapon != nullptr && !weapon->CreatedAssets().empty() ? weapon : nullptr;
}

Tasks::Task<void> LocationCharacterAnimationsView::TriggerAnimation(CharacterAnimationType animationType) {
    using GameShared::User::Data::CharacterAnimationTypeName;
    if (_animator.Get() == nullptr) {
        Engine::Debug::LogError("Animator is null, on TriggerAnimation " +
                                CharacterAnimationTypeName(animationType));
        co_return;
    }
    StopAnimation();
    _animationTokenSource = LinkedSource(DestroyCancellationToken());
    const auto token = _animationTokenSource->Token();
    // Kept for the way out: after a cancellation the component may be gone, so self is tested
    // before the generation member is read.
    const Engine::Ref<LocationCharacterAnimationsView> self(this);
    // A newer emote takes over CurrentAnimation; this one clears it on its way out only while it is its own.
    const std::uint64_t generation = ++_animationGeneration;
    CurrentAnimation = animationType;
    auto* weapon = Weapon();
    if (animationType == Kind::None) {
        CurrentAnimation = Kind::None;
        co_return;
    }
    const int value = static_cast<int>(animationType);
    if (value < static_cast<int>(Kind::Emotion_1) || value > static_cast<int>(Kind::Emotion_12)) {
        // A refused emote must not hold the avatar's emotes back.
        CurrentAnimation = Kind::None;
        throw std::invalid_argument(
            Engine::Format("AnimationTrigger '{0}' not exist!", CharacterAnimationTypeName(animationType)));
    }
    if (weapon) weapon->ScaleAssetsDown(token).Forget();
    // Emotion_1 is sent as 1 and the kind one value higher as 2; 0 is kept for no emote.
    _animator.Get()->SetInteger(EmoteParameter, value - (static_cast<int>(Kind::Emotion_1) - 1));
    try {
        // Both waits are needed: the emote state is normally not entered yet, so waiting only for
        // the exit would end at once.
        co_await WaitForState(EmoteAnimations, true, token);
        _playingEmote = true;
        co_await WaitForState(EmoteAnimations, false, token);
    } catch (const Tasks::OperationCanceledException&) {
        // A cancelled emote must not hold the avatar's emotes back either.
        if (self && generation == _animationGeneration) CurrentAnimation = Kind::None;
        co_return;
    }
    _playingEmote = false;
    if (auto* animator = _animator.Get()) animator->SetInteger(EmoteParameter, 0);
    // The weapon is looked up again since the model may have changed during the waits. With the
    // destroy token, a later StopAnimation does not cancel the scaling up.
    if (auto* held = Weapon()) held->ScaleAssetsUp(DestroyCancellationToken()).Forget();
    CurrentAnimation = Kind::None;
}

Tasks::Task<void> LocationCharacterAnimationsView::LoopAnimation(CharacterAnimationType animationType,
                                                                 Core::Media::SoundId animationSound) {
    StopLoopAnimation(false);
    if (animationType == Kind::None) co_return;
    _loopTokenSource = LinkedSource(DestroyCancellationToken());
    // The local token keeps this loop tied to its own source after _loopTokenSource has been
    // dropped or replaced.
    const auto token = _loopTokenSource->Token();
    try {
        co_await Tasks::Delay(std::chrono::milliseconds(100), token);
        while (!token.IsCancellationRequested()) {
            if (_messageBus)
                _messageBus->SendMessage(Core::Media::PlaySoundMessage(animationSound, GetTransform()));
            co_await TriggerAnimation(animationType);
            // TriggerAnimation returns normally when cancelled, so the loop must ask its own token
            // whether it was stopped.
            if (token.IsCancellationRequested()) co_return;
            co_await Tasks::Delay(std::chrono::milliseconds(LoopAnimationDelayMS), token);
        }
    } catch (const Tasks::OperationCanceledException&) {
    }
}

// Without a loop this returns at once and leaves a one-shot emote running. On deactivation the
// animator and the weapon are left alone.
void LocationCharacterAnimationsView::StopLoopAnimation(bool onDeactivation) {
    if (!_loopTokenSource) return;
    // The loop is cancelled before its emote, so that when the emote hands control back the loop
    // already sees its token cancelled.
    CancelAndDrop(_loopTokenSource);
    if (_playingEmote && !onDeactivation) {
        ResetEmote();
        if (auto* weapon = Weapon()) weapon->ScaleAssetsUp(DestroyCancellationToken()).Forget();
    }
    StopAnimation();
}

void LocationCharacterAnimationsView::StopAnimation() {
    CancelAndDrop(_animationTokenSource);
}

// Cancels no wait: once the animator enters a state outside the emotes, a waiting TriggerAnimation
// finishes and scales the weapon up itself.
void LocationCharacterAnimationsView::ResetEmote() {
    _playingEmote = false;
    if (auto* animator = _animator.Get()) animator->SetInteger(EmoteParameter, 0);
    CurrentAnimation = Kind::None;
}

void LocationCharacterAnimationsView::SetReadyAnimation() {
    if (auto* animator = _animator.Get()) animator->SetBool(ReadyParameter, true);
}

void LocationCharacterAnimationsView::TriggerAnimationTest(CharacterAnimationType animationType) {
    TriggerAnimation(animationType).Forget();
}

Tasks::Task<void> LocationCharacterAnimationsView::WaitForState(std::span<const int> states, bool inState,
                                                                Tasks::CancellationToken token) {
    // The span does not own its elements, and the caller's may be gone when this coroutine
    // resumes, hence the copy.
    const std::vector<int> held(states.begin(), states.end());
    while ((std::find(held.begin(), held.end(), _currentStateHash) != held.end()) != inState)
        co_await Tasks::NextFrame(token);
}

Tasks::Task<void> LocationCharacterAnimationsView::WaitForState(std::span<const int> states, bool inState,
                                                                float maxWaitTime,
                                                                Tasks::CancellationToken token) {
    const std::vector<int> held(states.begin(), states.end());
    float remaining = maxWaitTime;
    while ((std::find(held.begin(), held.end(), _currentStateHash) != held.end()) != inState) {
        co_await Tasks::NextFrame(token);
        remaining -= Engine::Time::DeltaTime();
        // Running out of time is a normal return, so callers tell it from success by the state
        // hash. With a limit of 0.05 and frames of 0.02, the remainder goes 0.03, 0.01, -0.01 and
        // the wait ends after the third frame.
        if (remaining <= 0.0f) co_return;
    }
}

Tasks::Task<void> LocationCharacterAnimationsView::WaitForState(int state, bool inState,
                                                                Tasks::CancellationToken token) {
    // Awaiting here, not handing the inner task on, keeps the array alive while the span refers to
    // it.
    const std::array<int, 1> one{state};
    co_await WaitForState(one, inState, std::move(token));
}

Tasks::Task<void> LocationCharacterAnimationsView::WaitForState(int state, bool inState, float maxWaitTime,
                                                                Tasks::CancellationToken token) {
    const std::array<int, 1> one{state};
    co_await WaitForState(one, inState, maxWaitTime, std::move(token));
}

void LocationCharacterAnimationsView::OnDisable() {
    // Enabling does not subscribe again; InitializeAnimator has to be called for state events to
    // arrive.
    Unsubscribe();
    StopLoopAnimation(true);
}

void LocationCharacterAnimationsView::OnDestroy() {
    Unsubscribe();
    StopLoopAnimation(true);
    // Needed for a one-shot emote, which StopLoopAnimation passes over when no loop exists.
    StopAnimation();
}

}  // namespace Gameplay::CharacterControl
