/*
 * Moves a progress value to a requested target and passes it on to a list of elements.
 * SetTargetProgress either jumps there within the call or starts a coroutine that steps, applies
 * and waits until the target is reached. One token source stands for the running move, so a new
 * target first cancels the old move and then replaces the target and callback that the coroutine
 * reads from the group.
 */
#include "Core/Transition/TransitionsGroup.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <utility>

#include "Core/Transition/Elements/TransitionElements.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Core::Transition {

namespace {

// NaN is caught first because it would get through the clamp, and as a target it never compares
// equal, so the stepping would not end.
float Normalise(float value) {
    if (std::isnan(value)) return 0.0f;
    if (std::isinf(value)) return 1.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

struct TransitionsGroupSteps {
    // With timeShow 0.15 a step is 0.033 / 0.15 = 0.22, so a show from 0 goes 0.22, 0.44, 0.66,
    // 0.88 and then 1, cut from 1.1. The cut makes the equality test exact; the callback runs one
    // wait after the last step.
    static Tasks::Task<void> RefreshAlphaAsync(TransitionsGroup* group, Tasks::CancellationToken token) {
        while (true) {
            const float target = group->_targetProgress;
            float progress = group->Progress();
            if (progress == target) {
                group->Apply();
                // Emptied before the call, since the callback may set a new target and store its
                // own callback here.
                auto callback = std::exchange(group->_callback, nullptr);
                if (callback) callback();
                co_return;
            }
            if (progress > target) {
                progress -= 0.033f / group->timeHide;
                if (progress <= target) progress = target;
            } else {
                progress += 0.033f / group->timeShow;
                if (progress >= target) progress = target;
            }
            group->SetProgress(progress);
            group->Apply();
            // The wait is not cut short; the token is read after it, before the group is touched again.
            co_await Tasks::Delay(std::chrono::milliseconds(TransitionsGroup::RefreshMilliseconds));
            if (token.IsCancellationRequested()) co_return;
        }
    }
};

TransitionsGroup::TransitionsGroup() {
    transitions.push_back(std::make_shared<CanvasAlphaTransition>());
}

TransitionsGroup::~TransitionsGroup() {
    CancelMove();
}

void TransitionsGroup::CancelMove() {
    if (!_tokenSource) return;
    auto source = std::move(_tokenSource);
    source->Cancel();
}

void TransitionsGroup::SetTargetProgress(float newProgress, bool smooth,
                                         const std::function<void()>& callback) {
    const float value = Normalise(newProgress);
    // The target starts at -1, so a first Hide, to 0, gets past this check and is applied.
    if (Engine::Mathf::Approximately(value, _targetProgress)) {
        if (callback) callback();
        return;
    }
    CancelMove();
    _callback = nullptr;
    _targetProgress = value;
    if (GetGameObject()->ActiveInHierarchy() && smooth) {
        _callback = callback;
        // Linked, so that destroying the component also ends the move.
        _tokenSource = std::make_unique<Tasks::CancellationTokenSource>(
            Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
        TransitionsGroupSteps::RefreshAlphaAsync(this, _tokenSource->Token()).Forget();
        return;
    }
    SetProgress(_targetProgress);
    Apply();
    if (callback) callback();
}

void TransitionsGroup::Apply() {
    for (const auto& element : transitions)
        if (element) element->SetProgress(*this);
}

void TransitionsGroup::Validate() const {
    if (transitions.empty()) {
        Engine::Debug::LogError(
            Engine::Format("{0} {1} is null {2}", Name(), "transitions", GetGameObject()->Name()));
        return;
    }
    for (const auto& element : transitions)
        if (element) element->Validate(GetGameObject());
}

}  // namespace Core::Transition
