/*
 * Show and Hide set the animator's bool and store the callback; OnStateEnter ends the wait when
 * the awaited state is entered, updates the visibility and runs the callback. The subscriptions
 * made in OnEnable carry that signal.
 */
#include "Core/Transition/AnimatorTransition.h"

#include <utility>

#include "Utils/AnimatorHashes.h"

namespace Core::Transition {

using Utils::AnimatorHashes;

void AnimatorTransition::Awake() {
    SetIsVisible(visibleOnAwake);
    if (auto* live = animator.Get()) live->SetBool(AnimatorHashes::VisibleAnimation, visibleOnAwake);
}

void AnimatorTransition::OnEnable() {
    auto* live = animator.Get();
    if (live == nullptr) return;
    _eventTriggers = live->GetBehaviours<Utils::Animations::StateEventsTrigger>();
    for (auto* trigger : _eventTriggers)
        _subscriptions.push_back(
            trigger->OnStateEnterHandler.Subscribe([this](int hash) { OnStateEnter(hash); }));
    live->SetTrigger(AnimatorHashes::ResetAnimation);
    if (visibleOnEnable) live->SetBool(AnimatorHashes::VisibleAnimation, true);
}

// A pending callback is dropped without being run, so callers cannot count on completion across a
// disable.
void AnimatorTransition::OnDisable() {
    _subscriptions.clear();
    _eventTriggers.clear();
    _isWaitingState = 0;
    SetIsVisible(false);
    _callback = nullptr;
}

void AnimatorTransition::Show(bool /*smooth*/, const std::function<void()>& callback) {
    // A running wait counts as unsettled even if visibility already matches, so Show can reverse
    // an unfinished Hide. The new callback replaces the stored one, which is then never run.
    if (_isWaitingState != 0 || !IsVisible()) {
        _callback = callback;
        _isWaitingState = AnimatorHashes::StateShown;
        if (auto* live = animator.Get()) live->SetBool(AnimatorHashes::VisibleAnimation, true);
        return;
    }
    if (callback) callback();
}

void AnimatorTransition::Hide(bool /*smooth*/, const std::function<void()>& callback) {
    if (_isWaitingState != 0 || IsVisible()) {
        _callback = callback;
        _isWaitingState = AnimatorHashes::StateHidden;
        if (auto* live = animator.Get()) live->SetBool(AnimatorHashes::VisibleAnimation, false);
        return;
    }
    if (callback) callback();
}

void AnimatorTransition::OnStateEnter(int stateHash) {
    if (stateHash != AnimatorHashes::StateShown && stateHash != AnimatorHashes::StateHidden) return;
    // Entering Hidden while Shown is awaited, as after a quick reversal, must not complete the
    // wait.
    if (_isWaitingState != stateHash) return;
    _isWaitingState = 0;
    SetIsVisible(stateHash == AnimatorHashes::StateShown);
    // Emptied before the call, so a callback that starts another Show or Hide keeps the new one it
    // stores.
    auto callback = std::exchange(_callback, nullptr);
    if (callback) callback();
}

}  // namespace Core::Transition
