#pragma once

// The animator facade of a character in a location (the player's avatar, a remote player, a preview): the
// walking parameters, emotes once or looped with a sound (the weapon put away meanwhile), and waits for
// animator states as the model's state-event handler reports them.
//
// Placing one: AddComponent<LocationCharacterAnimationsView>(messageBus) on the character's root object,
// with the bus a looped emote sends its sound on (the prefab's maker passes the app's; none: no sound);
// after every build of the model (CharacterCreator::OnCreate) call InitializeAnimator, which finds the
// animator, the equipment view and the state-event handler under the object. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Gameplay/Customization/CustomizableEquipmentView.h"
#include "Network/ClientEnums/SoundId.h"
#include "Network/GameShared/User/Data/CharacterAnimationType.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Core::MessageSystem {
class IMessageBus;
}

namespace Gameplay::CharacterControl {

class LocationCharacterAnimationsView : public Engine::Component {
public:
    using CharacterAnimationType = GameShared::User::Data::CharacterAnimationType;

    static constexpr int LoopAnimationDelayMS = 2000;
    // "Emote-01" to "Emote-10", "Emote-Dance-01", "Emote-Dance-02".
    static const std::array<int, 12> EmoteAnimations;

    // Editor data: the speed factor above which the character counts as moving.
    float _minSpeedFactorToMove = 0.07f;

    explicit LocationCharacterAnimationsView(
        std::shared_ptr<::Core::MessageSystem::IMessageBus> messageBus = nullptr);
    ~LocationCharacterAnimationsView() override;

    // The one-shot animation in progress; None when idle.
    CharacterAnimationType CurrentAnimation = CharacterAnimationType::None;
    Engine::Animator* Animator() const { return _animator.Get(); }
    bool PlayingEmote() const { return _playingEmote; }
    int CurrentStateHash() const { return _currentStateHash; }

    // Finds the animator, the equipment view and the state-event handler under the object again.
    void InitializeAnimator();

    // "move" = factor above the minimum, "MoveSpeedFactor" = factor; speeding up past the minimum during
    // an emote resets the emote.
    void SetSpeed(float speedFactor);
    void ResetSpeed();

    // Plays one emote (Emotion_1 to Emotion_12): sets "Emote", waits for an emote state to be entered and
    // left, then clears it; a cancelled or refused one clears it too. None only clears CurrentAnimation.
    // Another kind: std::invalid_argument "AnimationTrigger '{0}' not exist!" with the kind's name. No
    // animator: the error "Animator is null, on TriggerAnimation {0}", nothing else. A newer call cancels a
    // running one.
    Tasks::Task<void> TriggerAnimation(CharacterAnimationType animationType);
    // Sends the sound, plays the emote, waits 2 s, again until stopped; None only stops a running loop.
    Tasks::Task<void> LoopAnimation(CharacterAnimationType animationType,
                                    Core::Media::SoundId animationSound);
    bool IsLooping() const { return _loopTokenSource != nullptr; }
    void StopLoopAnimation(bool onDeactivation);
    void StopAnimation();
    void ResetEmote();
    void SetReadyAnimation();
    void TriggerAnimationTest(CharacterAnimationType animationType);

    // Until the last entered state is (inState) or is not one of states; with a limit, also once that
    // many seconds of game time have passed. The token ends the wait with OperationCanceledException.
    Tasks::Task<void> WaitForState(std::span<const int> states, bool inState, Tasks::CancellationToken token);
    Tasks::Task<void> WaitForState(std::span<const int> states, bool inState, float maxWaitTime,
                                   Tasks::CancellationToken token);
    Tasks::Task<void> WaitForState(int state, bool inState, Tasks::CancellationToken token);
    Tasks::Task<void> WaitForState(int state, bool inState, float maxWaitTime,
                                   Tasks::CancellationToken token);

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Customization::EquipmentView* Weapon() const;
    void Unsubscribe();

    std::shared_ptr<::Core::MessageSystem::IMessageBus> _messageBus;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Customization::CustomizableEquipmentView> _customizableEquipmentView;
    Engine::Ref<::Core::Gameplay::EventActionSystem::EventActionsHandler> _eventActionsHandler;
    Engine::Subscription _stateEnterSubscription;
    std::unique_ptr<Tasks::CancellationTokenSource> _loopTokenSource;
    std::unique_ptr<Tasks::CancellationTokenSource> _animationTokenSource;
    int _currentStateHash = 0;
    bool _playingEmote = false;
    std::uint64_t _animationGeneration = 0;
};

}  // namespace Gameplay::CharacterControl
