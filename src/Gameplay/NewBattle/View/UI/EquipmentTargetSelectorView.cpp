/*
 * Lets the player pick a fighter by tapping, through a coroutine and a click handler that share
 * the view's state. WaitForSelectTarget stores the allowed fighters and raises the waiting flag; a
 * tap then goes through OnPointerClick to TrySelectTarget, which records an accepted fighter in
 * _selectedCharacter. The coroutine finds it at its next check, hides the tap target and returns
 * it.
 */
#include "Gameplay/NewBattle/View/UI/EquipmentTargetSelectorView.h"

#include <algorithm>
#include <span>
#include <utility>

#include "Core/App.h"
#include "Engine/Collider.h"
#include "Engine/GameObject.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Tasks/Waits.h"

namespace Gameplay::NewBattle::View::UI {

void EquipmentTargetSelectorView::Awake() {
    if (auto* cameras = ::Core::App::CameraManager()) _camera = cameras->GameplayCamera();
    // Hidden from the start, so the full-screen target catches no taps until a wait shows it.
    SetTapTargetActive(false);
}

void EquipmentTargetSelectorView::SetCamera(Engine::Camera* camera) {
    _camera = camera;
}

void EquipmentTargetSelectorView::SetTapTargetActive(bool active) {
    if (auto* target = raycastTarget.Get()) target->GetGameObject()->SetActive(active);
}

Tasks::Task<BattleCharacterSelectorView*> EquipmentTargetSelectorView::WaitForSelectTarget(
    std::vector<Core::IBattleActor*> actorsTeamToCheck, Tasks::CancellationToken cancellationToken) {
    // A newer wait takes the view over: the older one then ends without touching the view's state.
    const std::uint64_t wait = ++_waitId;
    SetTapTargetActive(true);
    _actorsTeamToCheck = std::move(actorsTeamToCheck);
    _selectedCharacter.Reset();
    _isWaitingForSelect = true;
    while (true) {
        // This check must come first: if wait 1 has been replaced by wait 2 and its token is then
        // cancelled, calling CancelSelectingTarget here would end wait 2.
        if (wait != _waitId) co_return nullptr;
        // Cancellation is tested before the choice, so a tap and a cancel between the same two
        // checks give nullptr.
        if (cancellationToken.IsCancellationRequested()) {
            CancelSelectingTarget();
            co_return nullptr;
        }
        if (auto* chosen = _selectedCharacter.Get()) {
            _isWaitingForSelect = false;
            SetTapTargetActive(false);
            co_return chosen;
        }
        // The caller's token is checked above, so a cancelled choice ends cleanly; the wait ends with the
        // view.
        co_await Tasks::NextFrame(DestroyCancellationToken());
    }
}

void EquipmentTargetSelectorView::OnPointerClick(const Engine::PointerEventData& eventData) {
    if (!_isWaitingForSelect) return;
    TrySelectTarget(eventData.position);
}

void EquipmentTargetSelectorView::TrySelectTarget(Engine::Vector2 screenPosition) {
    auto* camera = _camera.Get();
    if (camera == nullptr) return;
    const auto ray = camera->ScreenPointToRay(screenPosition);
    const std::size_t count = Engine::Physics::RaycastNonAlloc(ray, _hits, MaxRayDistance);
    // Only the first count entries belong to this ray; the rest of the reused buffer may hold
    // results of earlier taps. Hits without a selector are passed over.
    for (const auto& hit : std::span(_hits.data(), count)) {
        if (hit.collider == nullptr) continue;
        auto* selector = hit.collider->GetGameObject()->GetComponent<BattleCharacterSelectorView>();
        if (selector == nullptr) continue;
        auto* actor = selector->BattleActor();
        // Life is tested at the moment of the tap, so a fighter who died after the wait began is
        // refused.
        const bool allowed = actor != nullptr &&
                             std::find(_actorsTeamToCheck.begin(), _actorsTeamToCheck.end(), actor) !=
                                 _actorsTeamToCheck.end() &&
                             !actor->BattleCharacter().IsDead();
        if (allowed) _selectedCharacter = selector;
        // The first selector ends the search even when its fighter is refused, so the tap does not
        // fall through to a later hit; the wait simply goes on.
        return;
    }
}

void EquipmentTargetSelectorView::CancelSelectingTarget() {
    _selectedCharacter.Reset();
    _isWaitingForSelect = false;
    SetTapTargetActive(false);
}

}  // namespace Gameplay::NewBattle::View::UI
