/*
 * Moves a value from one end to the other as a coroutine, one step a frame, and calls the derived
 * class's hooks on the way. The public calls all end in DissolveInternal, where _tokenSource lets
 * a newer transition stop the one before it.
 */
#include "Rendering/DissolvedBase.h"

#include <algorithm>

#include "Engine/Time.h"
#include "Tasks/Waits.h"

namespace Rendering {

Tasks::Task<void> DissolvedBase::Dissolve(Tasks::CancellationToken token) {
    return Run(0.0f, 1.0f, std::move(token));
}
Tasks::Task<void> DissolvedBase::Undissolve(Tasks::CancellationToken token) {
    return Run(1.0f, 0.0f, std::move(token));
}
Tasks::Task<void> DissolvedBase::Dissolve() {
    return DissolveInternal(0.0f, 1.0f, DestroyCancellationToken());
}
Tasks::Task<void> DissolvedBase::Undissolve() {
    return DissolveInternal(1.0f, 0.0f, DestroyCancellationToken());
}

// The linked source is a local of this coroutine, so it lives until the awaited transition ends.
// Returning the inner task directly would destroy it at once.
Tasks::Task<void> DissolvedBase::Run(float from, float to, Tasks::CancellationToken token) {
    auto linked =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(std::move(token), DestroyCancellationToken());
    co_await DissolveInternal(from, to, linked.Token());
}

Tasks::Task<void> DissolvedBase::DissolveInternal(float from, float to, Tasks::CancellationToken token) {
    if (_tokenSource) {
        _tokenSource->Cancel();
        _tokenSource.reset();
    }
    _tokenSource = std::make_unique<Tasks::CancellationTokenSource>();
    auto transition =
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(_tokenSource->Token(), std::move(token));
    const Tasks::CancellationToken transitionToken = transition.Token();

    DissolveStarted();
    float elapsed = 0.0f;
    _progress = from;
    SetProgress();
    // Frame times summed in floats fall just short of the total: a transition within this of its end is done.
    constexpr float Slack = 1e-5f;
    // A transition time of 0 skips the loop, and with it the division below. With 1.3 s, an
    // elapsed time of 1.299995 already counts as finished.
    while (elapsed < TransitionTime() - Slack) {
        bool canceled = false;
        try {
            co_await Tasks::NextFrame(transitionToken);
        } catch (const Tasks::OperationCanceledException&) {
            canceled = true;
        }
        // Cancelled: Progress stays where it is and the transition does not complete.
        if (canceled) co_return;
        elapsed += Engine::Time::UnscaledDeltaTime();
        // Halfway through an undissolve of 1.3 s this gives 1 + (0 - 1) * 0.5 = 0.5. The clamp
        // stops a long last frame from overshooting.
        _progress = from + (to - from) * std::clamp(elapsed / TransitionTime(), 0.0f, 1.0f);
        SetProgress();
    }
    // The loop can stop just short of the end, so the exact value is written;
    // Dissolved::DissolveCompleted compares it with 0 almost exactly.
    _progress = to;
    SetProgress();
    DissolveCompleted();
}

}  // namespace Rendering
