/*
 * Keeps the sense button in step with the sense manager while the panel is shown. OnShow looks up
 * the manager and subscribes to its state and pause events and to quest updates; the handlers lead
 * to RefreshState or RefreshAvailability, which read the manager again instead of using the
 * event's value. _lastState and _lastAvailable hold what the previous refresh saw, so a change can
 * be told from a repeat. OnHide ends the subscriptions, removes the click listener and detaches
 * the toggles.
 */
#include "Gameplay/Location/UI/RivuruvSense/SenseButtonPanel.h"

#include "Engine/Camera.h"
#include "Engine/Screen.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Progression/Quest/ILocationQuest.h"
#include "Gameplay/Progression/Quest/IQuestService.h"
#include "Utils/AnimatorHashes.h"
#include "Utils/Extensions/SceneObjectExtensions.h"

namespace Gameplay::Location::UI {

using RivuruvSense::SenseState;

namespace {

using ::Gameplay::GameplayFlow::TryGameplayService;

}  // namespace

void SenseButtonPanel::OnShow() {
    _rivuruvSenseManager = TryGameplayService<RivuruvSense::IRivuruvSenseManager>();
    if (_rivuruvSenseManager) {
        _stateChanged = _rivuruvSenseManager->OnChangeState.Subscribe([this](SenseState) { RefreshState(); });
        _pauseChanged = _rivuruvSenseManager->OnChangePause.Subscribe([this](bool) { RefreshState(); });
    }
    if (auto quests = TryGameplayService<Progression::Quest::IQuestService>()) {
        _questUpdated = quests->OnQuestUpdated.Subscribe([this](Progression::Quest::ILocationQuest& quest) {
            // A completed quest may unlock the sense.
            if (quest.Completed()) RefreshAvailability();
        });
    }
    if (auto* live = button.Get()) {
        // Waking a shown panel runs this again: one listener only.
        live->OnClick().RemoveListener(_click);
        live->OnClick().AddListener(_click);
    }
    // Seeded before RefreshAvailability so that a sense already available at show time does not
    // count as newly unlocked and play the animation. A later quest that turns false into true
    // still does.
    _lastAvailable = _rivuruvSenseManager && _rivuruvSenseManager->IsAvailable();
    RefreshState();
    RefreshAvailability();
    for (const auto& toggle : settingToggles)
        if (auto* live = toggle.Get()) live->Initialize(_rivuruvSenseManager);
}

void SenseButtonPanel::OnHide() {
    _stateChanged.Unsubscribe();
    _pauseChanged.Unsubscribe();
    _questUpdated.Unsubscribe();
    if (auto* live = button.Get()) live->OnClick().RemoveListener(_click);
    for (const auto& toggle : settingToggles)
        if (auto* live = toggle.Get()) live->Deinitialize();
}

void SenseButtonPanel::ForceTriggerAnimation() {
    // A request made while the sense is on is dropped, not kept for later.
    if (!_rivuruvSenseManager || _rivuruvSenseManager->State() != SenseState::Passive) return;
    _forceTriggerAnimation = true;
    RefreshAvailability();
}

void SenseButtonPanel::RefreshAvailability() {
    const bool available = _rivuruvSenseManager && _rivuruvSenseManager->IsAvailable();
    if (auto* live = container.Get()) live->SetActive(available);
    // The flag lasts for one refresh. Without it, only the step from unavailable to available
    // fires the trigger; true after true does nothing.
    if (_forceTriggerAnimation || (!_lastAvailable && available)) {
        _forceTriggerAnimation = false;
        if (auto* live = animator.Get()) live->SetTrigger(Utils::AnimatorHashes::ShowTrigger);
    }
    _lastAvailable = available;
}

void SenseButtonPanel::RefreshState() {
    if (!_rivuruvSenseManager) return;
    const SenseState state = _rivuruvSenseManager->State();
    const bool on = state != SenseState::Passive;
    const bool vip = _rivuruvSenseManager->IsVipFree();
    const bool paused = _rivuruvSenseManager->IsPaused();
    // The two flags pick one look of four: on with VIP-free shows stateVipActive and switches the
    // other three lists off.
    Utils::Extensions::SceneObjectExtensions::SetActive(stateActiveObjects, on && !vip);
    Utils::Extensions::SceneObjectExtensions::SetActive(statePassiveObjects, !on && !vip);
    Utils::Extensions::SceneObjectExtensions::SetActive(stateVipActive, vip && on);
    Utils::Extensions::SceneObjectExtensions::SetActive(stateVipPassive, vip && !on);
    if (auto* live = activeTransition.Get()) live->SetVisible(on && !paused, true, nullptr);
    if (auto* live = timer.Get()) {
        // The countdown begins in OnActivation and is left running on the step to Active, where a
        // new start would restart it. A resume while Active finds _lastState already Active, so
        // the timer starts again from the time left.
        if (!on || paused)
            live->StopTimer();
        else if (!(state == SenseState::Active && _lastState == SenseState::OnActivation))
            live->StartTimer(_rivuruvSenseManager->TimeLeft(), _rivuruvSenseManager->TimeTotal());
    }
    // Stored last, because the timer's test above needs the previous state.
    _lastState = state;
}

ScreenRect SenseButtonPanel::ButtonRect(Engine::Vector3 bottomLeft, Engine::Vector3 topRight,
                                        float screenHeight) {
    // Screen points count y from the bottom, the rectangle from the top, so the top edge is the
    // height minus topRight.y. Corners (100, 50) and (300, 120) on a screen 1080 high give x 100,
    // y 960, width 200, height 70.
    return {bottomLeft.x, screenHeight - topRight.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

ScreenRect SenseButtonPanel::GetSenseButtonRect(const Engine::Camera& camera) const {
    auto* live = button.Get();
    auto* rect = live ? dynamic_cast<Engine::RectTransform*>(live->GetTransform()) : nullptr;
    // With no button, or one without a RectTransform, the caller gets an all-zero rectangle.
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();
    return ButtonRect(camera.WorldToScreenPoint(corners[0]), camera.WorldToScreenPoint(corners[2]),
                      Engine::Screen::Height());
}

}  // namespace Gameplay::Location::UI
