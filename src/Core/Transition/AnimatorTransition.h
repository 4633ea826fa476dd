#pragma once

#include <functional>
#include <vector>

#include "Core/Transition/MonoTransition.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Utils/Animations/StateEventsTrigger.h"

namespace Core::Transition {

// Drives an animation state machine with the bool "Visible" and reports completion when the machine
// enters its "Shown" or "Hidden" state (told by the StateEventsTrigger behaviours of those states).
class AnimatorTransition : public MonoTransition {
public:
    Engine::Ref<Engine::Animator> animator;
    bool visibleOnAwake = true;
    bool visibleOnEnable = false;

    void Show(bool smooth, const std::function<void()>& callback) override;
    void Hide(bool smooth, const std::function<void()>& callback) override;

    // The name hash of the state awaited, 0 when none.
    int WaitingState() const { return _isWaitingState; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateEnter(int stateHash);

    std::vector<Utils::Animations::StateEventsTrigger*> _eventTriggers;
    std::vector<Engine::Subscription> _subscriptions;
    int _isWaitingState = 0;
    std::function<void()> _callback;
};

}  // namespace Core::Transition
