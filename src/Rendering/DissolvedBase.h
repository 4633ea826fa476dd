#pragma once

// A component whose Progress runs from 0 to 1 (Dissolve) or from 1 to 0 (Undissolve) over its transition
// time, in unscaled time, so a paused game still fades. A newer transition cancels the running one, which
// then ends quietly at its next frame, as it does when the caller's token is cancelled or the component is
// destroyed; an exception of a hook fails the task. Main thread.

#include <memory>

#include "Engine/Component.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Rendering {

class DissolvedBase : public Engine::Component {
public:
    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress; }

    // Each completes when its transition has reached its end or has been cancelled.
    Tasks::Task<void> Dissolve(Tasks::CancellationToken token);
    Tasks::Task<void> Undissolve(Tasks::CancellationToken token);
    Tasks::Task<void> Dissolve();
    Tasks::Task<void> Undissolve();

    virtual float TransitionTime() const = 0;

protected:
    // Applies the current Progress.
    virtual void SetProgress() = 0;
    virtual void DissolveStarted() = 0;
    // Only after a transition that ran to its end.
    virtual void DissolveCompleted() = 0;

    Tasks::Task<void> DissolveInternal(float from, float to, Tasks::CancellationToken token);

private:
    Tasks::Task<void> Run(float from, float to, Tasks::CancellationToken token);

    float _progress = 0.0f;
    std::unique_ptr<Tasks::CancellationTokenSource> _tokenSource;
};

}  // namespace Rendering
