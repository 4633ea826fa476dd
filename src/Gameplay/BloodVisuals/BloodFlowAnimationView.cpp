/*
 * Plays one effect for a set time, keeps its rectangle stretched to a world point and starts the
 * blood counter after a delay. PlayAnimation starts up to two independent waits: the stop timer
 * runs on the play's own token source, the counter wait on the view's destroy token. LateUpdate
 * follows the target while _animationPlaying is set, and StopAnimation clears that flag before the
 * hide transition, whose end deactivates the object.
 */
#include "Gameplay/BloodVisuals/BloodFlowAnimationView.h"

#include <chrono>
#include <utility>

#include "Engine/Camera.h"
#include "Engine/Screen.h"
#include "Tasks/Waits.h"

namespace Gameplay::BloodVisuals {

namespace {

std::chrono::duration<double> Seconds(float seconds) {
    return std::chrono::duration<double>(seconds);
}

// The headless camera's screen point over the screen's size: 0 to 1 across the screen.
Engine::Vector2 ViewportPoint(const Engine::Camera& camera, Engine::Vector3 world) {
    // On a screen 1920 wide, a point at screen x 480 gives 0.25; a point off the screen gives a
    // value outside 0 to 1, as nothing is clamped.
    const auto screen = camera.WorldToScreenPoint(world);
    return {screen.x / Engine::Screen::Width(), screen.y / Engine::Screen::Height()};
}

}  // namespace

void BloodFlowAnimationView::PlayAnimation(float animationDuration,
                                           std::optional<BloodTargetData> bloodTargetData,
                                           std::optional<CounterAnimationData> counterAnimationData) {
    // The source stays set after a play has ended by itself, so this branch also runs then. A hide
    // started here may finish later; _animationPlaying, set again below, keeps its callback from
    // deactivating the new play.
    if (_cancellationTokenSource) {
        auto running = std::move(_cancellationTokenSource);
        running->Cancel();
        StopAnimation();
    }

    // Linked to the view's life, so that no timer of a play outlives the view.
    _cancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    _bloodTargetData = std::move(bloodTargetData);
    _animationDuration = animationDuration;
    _animationPlaying = true;

    // With two effects the plays show 0, 1, 0, 1. The wrap is checked before use, so a list that
    // has become shorter is handled too, and an empty one shows nothing.
    if (_playedVfxCounter >= vfxes.size()) _playedVfxCounter = 0;
    for (std::size_t i = 0; i < vfxes.size(); ++i)
        if (auto* vfx = vfxes[i].Get()) vfx->SetActive(i == _playedVfxCounter);
    ++_playedVfxCounter;

    GetGameObject()->SetActive(true);
    if (auto* transition = transitionsGroup.Get()) transition->Show();

    // The token belongs to this play alone, so the next play can cancel this timer and not be
    // stopped early by it.
    StopAfterAsync(animationDuration, _cancellationTokenSource->Token()).Forget();
    if (counterAnimationData) PlayCounterAsync(*counterAnimationData, DestroyCancellationToken()).Forget();
}

void BloodFlowAnimationView::StopAnimation() {
    // Cleared before Hide, so that the rectangle stops following at once and the callback sees
    // false even if it runs immediately.
    _animationPlaying = false;
    auto* transition = transitionsGroup.Get();
    if (transition == nullptr) {
        GetGameObject()->SetActive(false);
        return;
    }
    // The callback holds a Ref and not this, because the view may be gone when the hide ends.
    Engine::Ref<BloodFlowAnimationView> self(this);
    transition->Hide([self] {
        // A play that started while the hide ran keeps the view on screen.
        if (auto* view = self.Get(); view != nullptr && !view->_animationPlaying)
            view->GetGameObject()->SetActive(false);
    });
}

Tasks::Task<void> BloodFlowAnimationView::StopAfterAsync(float seconds, Tasks::CancellationToken token) {
    co_await Tasks::Delay(Seconds(seconds), Tasks::DelayType::DeltaTime, token);
    StopAnimation();
}

// Started by every play with counter data; a later play does not stop the wait, only the view's end does.
Tasks::Task<void> BloodFlowAnimationView::PlayCounterAsync(CounterAnimationData counter,
                                                           Tasks::CancellationToken token) {
    co_await Tasks::Delay(Seconds(counter.DelayBeforeAnimation), Tasks::DelayType::DeltaTime, token);
    // This looks at the newest play's source, so the counter of a play that was cut short still
    // starts while a later one runs.
    if (!_cancellationTokenSource || _cancellationTokenSource->IsCancellationRequested()) co_return;
    if (_playCounter) _playCounter(counter);
}

void BloodFlowAnimationView::LateUpdate() {
    if (!_animationPlaying || !_bloodTargetData) return;
    FollowTarget(*_bloodTargetData);
}

void BloodFlowAnimationView::FollowTarget(const BloodTargetData& target) {
    auto* camera = target.ViewportCamera.Get();
    auto* rect = transformToControl.Get();
    if (camera == nullptr || rect == nullptr) return;
    // Only anchorMax.x and anchorMin.y move; anchorMin.x and anchorMax.y keep their layout values
    // as the fixed corner. With those at 0 and 1, a target at (0.6, 0.4) spans x from 0 to 0.6 and
    // y from 0.4 to 1.
    const auto p = ViewportPoint(*camera, target.Position + positionOffset);
    auto anchorMax = rect->AnchorMax();
    anchorMax.x = p.x;
    rect->SetAnchorMax(anchorMax);
    auto anchorMin = rect->AnchorMin();
    anchorMin.y = p.y;
    rect->SetAnchorMin(anchorMin);
    // Zero size delta and position leave no margin, so the rectangle matches its anchors exactly;
    // the element is updated after that, from the final rectangle.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
    if (auto* element = uiElement.Get()) element->UpdateTransformSize();
}

}  // namespace Gameplay::BloodVisuals
