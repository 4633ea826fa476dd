/*
 * Draws the points of the world map and turns taps on them into requests to open a location.
 * Story, pinned, dungeon and event points share a base view, and each adds its own click rule. The
 * dungeon and event views also run a countdown and report to their owner through the callback
 * given to Init when the time or state changes. OpenRequest keeps at most one opening attempt per
 * view: a new tap cancels the one before, and destroying the view cancels the last. Animations
 * compare the current state with the last one shown, which is stored in the target.
 */
#include "Gameplay/Lobby/Map/UI/MapLocationViews.h"

#include <stdexcept>
#include <utility>

#include "Engine/Format.h"
#include "Gameplay/Dungeons/DungeonService.h"
#include "Gameplay/Lobby/Map/Destinations/MapDestinations.h"
#include "Gameplay/Lobby/Map/IMapService.h"
#include "Gameplay/Lobby/Map/UI/IMapViewsEnvironment.h"
#include "Gameplay/Location/LocationData/LocationScenario.h"
#include "Utils/NumbersUtils.h"

namespace Gameplay::Lobby::Map::UI {

namespace {

void SetActive(const Engine::Ref<Engine::Button>& button, bool active) {
    if (auto* live = button.Get()) live->GetGameObject()->SetActive(active);
}

// The pass flow calls back after spending a pass, possibly after the view is gone.
MapLocations::UpdateViewCallback GuardedUpdate(Engine::Component& view, std::function<void()> update) {
    // The update captures a bare pointer to the view, so the Ref is tested first. A destroyed view
    // gives a logic_error to whoever invokes the callback, where running the update would touch
    // freed memory.
    return [self = Engine::Ref<Engine::Component>(&view), update = std::move(update)] {
        if (self.Get() == nullptr) throw std::logic_error("the map point's view is gone");
        update();
    };
}

}  // namespace

// At most one of the four state bools ends up true: LOCKED sets IsLocked and clears the other
// three. All are written on each call, force included, so nothing lingers from an earlier state.
void MapLocationAnimationsView::UpdateVisibleState(DestinationState destinationState, bool force) {
    auto* live = animator.Get();
    if (live == nullptr) return;
    live->SetBool(IsAvailable, destinationState == DestinationState::AVAILABLE);
    live->SetBool(IsComplete, destinationState == DestinationState::COMPLETE);
    live->SetBool(IsHidden, destinationState == DestinationState::HIDDEN);
    live->SetBool(IsLocked, destinationState == DestinationState::LOCKED);
    live->SetBool(Force, force);
}

// Cancels the previous request before making the new token. The token is linked to the given
// lifetime, so it ends with the next Renew, with Close or with that lifetime, whichever comes
// first.
Tasks::CancellationToken OpenRequest::Renew(Tasks::CancellationToken lifetime) {
    Close();
    _cancellationTokenSource = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(std::move(lifetime)));
    return _cancellationTokenSource->Token();
}

void OpenRequest::Close() {
    if (!_cancellationTokenSource) return;
    // The source leaves the member before Cancel runs, so a cancellation handler that calls Close
    // again finds nothing to do. The local variable destroys it on return.
    auto source = std::move(_cancellationTokenSource);
    source->Cancel();
}

// ---- story slot ----

void StoryMapLocationView::Draw(const std::shared_ptr<MapLocations::StoryMapLocation>& target) {
    MapLocationView::Draw(target);
    if (!target) return;
    // StoryIndex counts from zero, so index 3 is shown as IV.
    const auto numeral = Utils::NumbersUtils::ToRoman(target->StoryIndex() + 1);
    for (const auto& text : indexTexts)
        if (auto* live = text.Get()) live->SetText(numeral);
}

void StoryMapLocationView::ProcessClick() {
    auto target = Target();
    // A completed story location can't be opened again from here; other states are left to
    // TryOpen.
    if (!target || target->DestinationState() == DestinationState::COMPLETE) return;
    target->TryOpen(_request.Renew(DestroyCancellationToken()));
}

// ---- pinned place ----

void PinnedMapLocationView::ProcessClick() {
    if (!_environment) return;
    auto mapService = _environment->MapService();
    if (!mapService) return;
    const auto status = mapService->GetPinnedLocationStatus(pinnedLocationType);
    const bool blocked = mapService->IsPinnedLocationBlockedByLevel(pinnedLocationType);
    // The level block is tested first, so a place that is both blocked and not available shows
    // only the level message.
    if (blocked) {
        _environment->ShowInfoPopup(unavailablePopupTitle, unavailablePopupText, unavailableButtonText);
    } else if (status != DestinationState::AVAILABLE) {
        _environment->ShowInfoPopup(conditionPopupTitle, conditionPopupText, conditionButtonText);
    }
    // The service opens only an AVAILABLE place.
    mapService->TryOpenPinnedLocation(pinnedLocationType);
}

// ---- dungeon point ----

void DungeonsMapLocationView::Init(TimeCompletedCallback onTimeCompleted,
                                   std::shared_ptr<IMapViewsEnvironment> environment) {
    _onTimeCompleted = std::move(onTimeCompleted);
    // Another environment means another dungeon service, so the old subscriptions must go first;
    // otherwise StartListening would see them and return early. With the same environment they
    // simply continue.
    if (environment != _environment) {
        StopListening();
        _environment = std::move(environment);
    }
    // Covers an Init that comes after OnEnable, which had no environment to listen to. If Init
    // comes first, OnEnable does the subscribing.
    if (IsActiveAndEnabled()) StartListening();
}

void DungeonsMapLocationView::Draw(const std::shared_ptr<MapLocations::DungeonsMapLocation>& target) {
    MapLocationView::Draw(target);
    // Without a target the button is hidden.
    SetActive(_unlockButton, target && target->ShowUnlockButton());
}

void DungeonsMapLocationView::Subscribe(const std::shared_ptr<MapLocations::DungeonsMapLocation>& target) {
    MapLocationView::Subscribe(target);
    if (auto* live = _unlockButton.Get()) live->OnClick().AddListener(_unlockClick);
}

void DungeonsMapLocationView::Unsubscribe(const std::shared_ptr<MapLocations::DungeonsMapLocation>& target) {
    MapLocationView::Unsubscribe(target);
    // Removes the same _unlockClick that Subscribe added; an unpaired call would leave a tap
    // handled twice or not at all.
    if (auto* live = _unlockButton.Get()) live->OnClick().RemoveListener(_unlockClick);
}

void DungeonsMapLocationView::OnEnable() {
    MapLocationView::OnEnable();
    StartListening();
}

void DungeonsMapLocationView::OnDisable() {
    StopListening();
    MapLocationView::OnDisable();
}

void DungeonsMapLocationView::OnDestroy() {
    StopListening();
    _request.Close();
    MapLocationView::OnDestroy();
}

// The timer subscription doubles as the sign that listening has begun, which makes repeated calls
// harmless. The handlers capture this, so OnDisable and OnDestroy both have to stop them.
void DungeonsMapLocationView::StartListening() {
    if (_timerUpdated || !_environment) return;
    auto dungeons = _environment->DungeonService();
    if (!dungeons) return;
    auto timer = dungeons->Timer();
    _timerUpdated = timer->OnUpdated.Subscribe([this](Utils::TimeSpan time) { WriteTimer(time); });
    _stateChanged = dungeons->OnStateChanged.Subscribe([this] {
        Redraw();
        UpdateView();
    });
    // Shows the remaining time at once, without waiting for the timer's next update.
    WriteTimer(timer->RemainingTime());
}

void DungeonsMapLocationView::StopListening() {
    _timerUpdated.Unsubscribe();
    _stateChanged.Unsubscribe();
}

void DungeonsMapLocationView::WriteTimer(Utils::TimeSpan time) {
    const auto text = Dungeons::DungeonTimer::GetTimeFormatted(time);
    for (const auto& label : timerTexts)
        if (auto* live = label.Get()) live->SetText(text);
}

// Draws nothing: it hands the destination to the owner's callback, and does so only while a target
// is bound.
void DungeonsMapLocationView::UpdateView() {
    auto target = Target();
    if (_onTimeCompleted && target) _onTimeCompleted(target->DungeonDestination());
}

void DungeonsMapLocationView::ProcessUnlockClick() {
    if (auto target = Target()) target->ProcessUnlockClick(GuardedUpdate(*this, [this] { UpdateView(); }));
}

void DungeonsMapLocationView::ProcessClick() {
    auto target = Target();
    if (!target || !target->DungeonDestination()) return;
    // The attempt is not awaited. A second tap renews the token and so cancels an attempt still
    // under way.
    target->DungeonDestination()->TryOpen(_request.Renew(DestroyCancellationToken())).Forget();
}

void DungeonsMapLocationView::PlayAnimations() {
    auto* view = AnimationsView();
    auto target = Target();
    if (view == nullptr || !target) return;
    const auto current = target->DestinationState();
    const auto last = target->LastShownAnimationState();
    // A dungeon going from AVAILABLE to LOCKED is shown as COMPLETE. The target still records
    // LOCKED, so the next call sees no change and leaves that picture in place. A change from
    // HIDDEN to LOCKED shows LOCKED as usual.
    if (last == DestinationState::AVAILABLE && current == DestinationState::LOCKED) {
        view->UpdateVisibleState(DestinationState::COMPLETE, false);
    } else if (current != last) {
        view->UpdateVisibleState(current, false);
    }
    target->SetLastShownAnimationState(current);
}

// ---- event point ----

void EventMapLocationView::Init(TimeCompletedCallback onTimeCompleted,
                                std::shared_ptr<IMapViewsEnvironment> environment) {
    // Only stores its arguments; the countdown is started by Draw, which needs the target.
    _onTimeCompleted = std::move(onTimeCompleted);
    _environment = std::move(environment);
}

void EventMapLocationView::Draw(const std::shared_ptr<MapLocations::EventMapLocation>& target) {
    MapLocationView::Draw(target);
    SetActive(_unlockButton, target && target->ShowUnlockButton());
    if (auto* name = eventName.Get(); name != nullptr && target && target->EventLocationDestination())
        name->SetTerm(target->EventLocationDestination()->Name());
    // RefreshTimer reads the bound target and not the argument, and it also runs without a target,
    // to clear the old countdown.
    RefreshTimer();
}

void EventMapLocationView::Subscribe(const std::shared_ptr<MapLocations::EventMapLocation>& target) {
    MapLocationView::Subscribe(target);
    if (auto* live = _unlockButton.Get()) live->OnClick().AddListener(_unlockClick);
}

void EventMapLocationView::Unsubscribe(const std::shared_ptr<MapLocations::EventMapLocation>& target) {
    MapLocationView::Unsubscribe(target);
    if (auto* live = _unlockButton.Get()) live->OnClick().RemoveListener(_unlockClick);
}

// Stops and clears the timer before looking at the state, so that a missing target, or a state
// without a countdown, shows no leftover time.
void EventMapLocationView::RefreshTimer() {
    if (auto* live = timer.Get()) {
        live->StopTimer();
        live->Clean();
        live->SetProgressVisible(false);
    }
    auto target = Target();
    if (!target) return;
    const auto state = target->DestinationState();
    const auto& destination = target->EventLocationDestination();
    switch (state) {
        case DestinationState::AVAILABLE:
            // An available event counts down to its end, with the bar visible. Without an
            // environment the expire-soon span is zero, so there is no early notice.
            if (auto scenario = destination ? destination->GetLocationScenario() : nullptr) {
                const auto checkTime =
                    _environment ? _environment->LocationScenarioExpireSoon() : Utils::TimeSpan{};
                RunTimer(scenario->LastTime(), scenario->TotalTime(), checkTime, true);
            }
            break;
        case DestinationState::LOCKED: {
            Utils::TimeSpan time{};
            Utils::TimeSpan totalTime{};
            // A locked event counts down to its unlocking, without the bar. If no unlock time is
            // known, the timer stays cleared.
            if (destination && destination->TryGetTimeForUnlock(time, totalTime))
                RunTimer(time, totalTime, Utils::TimeSpan::zero(), false);
            break;
        }
        case DestinationState::COMPLETE:
        case DestinationState::HIDDEN:
            break;
        default:
            throw std::out_of_range(Engine::Format("Unknown target state {0}", DestinationStateName(state)));
    }
}

void EventMapLocationView::RunTimer(Utils::TimeSpan time, Utils::TimeSpan totalTime,
                                    Utils::TimeSpan checkTime, bool progressVisible) {
    // Time that has already run out starts no timer and so sends no notification.
    if (time <= Utils::TimeSpan::zero()) return;
    auto* live = timer.Get();
    if (live == nullptr) return;
    // True while the check moment still lies ahead. With 10 hours left and a span of 2, the first
    // update at 2 hours or less notifies once; with 1 hour left only the end does. It is set
    // before the start so that the first update can rely on it.
    _isWaitCheck = time > checkTime;
    live->StartTimer(
        time, totalTime,
        [this, checkTime](Utils::TimeSpan remaining) {
            if (!_isWaitCheck || remaining > checkTime) return;
            // The scenario entered its expire-soon window, or the wait for the next one ended.
            _isWaitCheck = false;
            // The flag is cleared before this call because the redraw can start a new timer and
            // set the flag again; clearing it afterwards would lose that timer's check.
            Notify();
        },
        [this] { Notify(); });
    live->SetProgressVisible(progressVisible);
}

// The point is redrawn before the owner hears of the change, so the owner's callback finds it up
// to date.
void EventMapLocationView::Notify() {
    Redraw();
    UpdateView();
}

void EventMapLocationView::UpdateView() {
    auto target = Target();
    if (_onTimeCompleted && target) _onTimeCompleted(target->EventLocationDestination());
}

void EventMapLocationView::ProcessUnlockClick() {
    if (auto target = Target()) target->ProcessUnlockClick(GuardedUpdate(*this, [this] { UpdateView(); }));
}

void EventMapLocationView::ProcessClick() {
    auto target = Target();
    if (!target || !target->EventLocationDestination()) return;
    // Hidden events ignore taps, while locked and completed ones are passed on to the
    // destination's TryOpen.
    if (target->DestinationState() == DestinationState::HIDDEN) return;
    target->EventLocationDestination()->TryOpen(_request.Renew(DestroyCancellationToken())).Forget();
}

void EventMapLocationView::PlayAnimations() {
    auto* view = AnimationsView();
    auto target = Target();
    if (view == nullptr || !target) return;
    const auto current = target->DestinationState();
    // Repeated calls in one state play nothing. Unlike the dungeon point, no change of state is
    // shown as another one.
    if (current == target->LastShownAnimationState()) return;
    view->UpdateVisibleState(current, false);
    target->SetLastShownAnimationState(current);
}

}  // namespace Gameplay::Lobby::Map::UI
