#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Core/Transition/ITransitionElement.h"
#include "Core/Transition/MonoTransition.h"
#include "Tasks/Cancellation.h"

namespace Core::Transition {

// Steps its progress towards a target, 0.033 / time per step with 33 ms of game time between steps, and
// hands every step to its elements in order. Visible as soon as a show is asked for.
class TransitionsGroup : public MonoTransition {
public:
    static constexpr int RefreshMilliseconds = 33;

    // Receive the progress in array order; by default one CanvasAlphaTransition (0 to 1).
    std::vector<std::shared_ptr<ITransitionElement>> transitions;
    float timeShow = 0.15f;
    float timeHide = 0.15f;

    TransitionsGroup();
    ~TransitionsGroup() override;

    bool IsVisible() const override { return _targetProgress > 0.0f; }
    float TargetProgress() const { return _targetProgress; }

    void Show(bool smooth, const std::function<void()>& callback) override {
        SetTargetProgress(1.0f, smooth, callback);
    }
    void Hide(bool smooth, const std::function<void()>& callback) override {
        SetTargetProgress(0.0f, smooth, callback);
    }
    // A target equal to the current one leaves a running move (and its callback) alone and runs callback
    // at once; another target drops the running move's callback without running it.
    void SetTargetProgress(float newProgress, bool smooth, const std::function<void()>& callback);
    void SetTransitionTime(float show, float hide) {
        timeShow = show;
        timeHide = hide;
    }
    // Logs what is missing in the elements' references.
    void Validate() const;

private:
    void Apply();
    void CancelMove();
    friend struct TransitionsGroupSteps;

    float _targetProgress = -1.0f;
    std::function<void()> _callback;
    std::unique_ptr<Tasks::CancellationTokenSource> _tokenSource;
};

}  // namespace Core::Transition
