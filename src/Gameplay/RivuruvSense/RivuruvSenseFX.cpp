/*
 * Shows and hides the sense's screen objects in step with the sense manager's state and pause
 * events. Enabling finds the manager, subscribes once and then applies the current state; after
 * that the two events drive the transition, whose callbacks switch the objects off.
 */
#include "Gameplay/RivuruvSense/RivuruvSenseFX.h"

#include <stdexcept>

#include "Engine/Format.h"
#include "Engine/Ref.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"

namespace Gameplay::RivuruvSense {

void RivuruvSenseFX::OnEnable() {
    if (!rivuruvSenseManager) {
        const auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
        if (!services) return;
        rivuruvSenseManager = services->Services().TryGetService<IRivuruvSenseManager>();
    }
    if (!rivuruvSenseManager) return;
    // The flag keeps a second enable from subscribing again, which would run each handler twice.
    if (!_subscribed) {
        _subscribed = true;
        _stateChanged =
            rivuruvSenseManager->OnChangeState.Subscribe([this](SenseState state) { OnChangeState(state); });
        _pauseChanged =
            rivuruvSenseManager->OnChangePause.Subscribe([this](bool paused) { OnChangePause(paused); });
    }
    OnChangeState(rivuruvSenseManager->State());
}

void RivuruvSenseFX::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    _stateChanged.Unsubscribe();
    _pauseChanged.Unsubscribe();
}

void RivuruvSenseFX::OnChangeState(SenseState state) {
    // State changes during a pause are ignored; OnChangePause reads the state afresh on resuming.
    if (rivuruvSenseManager && rivuruvSenseManager->IsPaused()) return;
    switch (state) {
        case SenseState::Passive:
            Hide(false);
            break;
        case SenseState::Active:
            break;
        case SenseState::OnActivation:
            ShowSmooth();
            break;
        case SenseState::OnDeActivation:
            // With _deactivateAfterShow set, the end of the show transition switches the objects
            // off, so no hide is started here or on pause.
            if (!_deactivateAfterShow) Hide(true);
            break;
        default:
            throw std::out_of_range(Engine::Format("Unknown sense state: {0}", static_cast<int>(state)));
    }
}

void RivuruvSenseFX::OnChangePause(bool paused) {
    if (_deactivateAfterShow || !rivuruvSenseManager) return;
    const SenseState state = rivuruvSenseManager->State();
    // With the sense off or fading out there is nothing to pause or bring back.
    if (state == SenseState::Passive || state == SenseState::OnDeActivation) return;
    if (paused)
        Hide(true);
    else
        ShowSmooth();
}

void RivuruvSenseFX::SetObjectsActive(bool active) {
    for (const auto& object : _activeObjects)
        if (auto* live = object.Get()) live->SetActive(active);
}

void RivuruvSenseFX::ShowSmooth() {
    SetObjectsActive(true);
    auto* transition = _transition.Get();
    if (!transition) return;
    Engine::Ref<Engine::Component> self(this);
    // An instant hide resets the transition so the smooth show starts from hidden; it passes no
    // callback, so the objects just switched on stay on.
    transition->Hide(false, nullptr);
    transition->Show(true, [this, self] {
        if (self.Get() && _deactivateAfterShow) SetObjectsActive(false);
    });
}

void RivuruvSenseFX::Hide(bool smooth) {
    auto* transition = _transition.Get();
    if (!transition) {
        SetObjectsActive(false);
        return;
    }
    // The callback may run after this component is destroyed, so it checks the reference before
    // touching any member.
    Engine::Ref<Engine::Component> self(this);
    transition->Hide(smooth, [this, self] {
        if (self.Get()) SetObjectsActive(false);
    });
}

}  // namespace Gameplay::RivuruvSense
