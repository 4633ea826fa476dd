/*
 * Turns touch and mouse input into a drag that reorders the skills in a strategy's row. Each frame
 * Update feeds screen positions to TryStartDrag, TryUpdateDrag and TryEndDrag, which share one
 * gesture state: the pressed card, its slot, the start point and two drag flags. A press only
 * remembers the card; the drag proper begins once the pointer has moved far enough inside the row.
 * The release passes two slot indexes to the view model's RearrangeSkills and then resets the
 * state for the next press.
 */
#include <cmath>

#include "Core/App.h"
#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"
#include "Meta/CameraManager/CameraManager.h"

namespace Gameplay::Lobby::Skills::UI::Strategies {

namespace {

Engine::Vector2 Flat(Engine::Vector3 p) {
    return {p.x, p.y};
}

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    const Engine::Vector3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

void SkillsDragAndDropView::Awake() {
    Component::Awake();
    if (auto* ghost = selectedSkillDrawer.Get()) ghost->GetGameObject()->SetActive(false);
}

const Engine::Camera* SkillsDragAndDropView::UiCamera() const {
    const auto* cameras = Core::App::CameraManager();
    return cameras ? cameras->UICamera() : nullptr;
}

void SkillsDragAndDropView::Update() {
    for (const auto& touch : Engine::Input::Touches()) {
        const Engine::Vector3 at{touch.position.x, touch.position.y, 0.0f};
        switch (touch.phase) {
            case Engine::TouchPhase::Began:
                TryStartDrag(at);
                break;
            case Engine::TouchPhase::Moved:
            case Engine::TouchPhase::Stationary:
                TryUpdateDrag(at);
                break;
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled:
                TryEndDrag(at);
                break;
        }
    }
    const auto mouse = Engine::Input::MousePosition();
    const Engine::Vector3 at{mouse.x, mouse.y, 0.0f};
    if (Engine::Input::GetMouseButtonDown(0)) TryStartDrag(at);
    if (Engine::Input::GetMouseButton(0)) TryUpdateDrag(at);
    if (Engine::Input::GetMouseButtonUp(0)) TryEndDrag(at);
}

// A hit on an object without a receiver is passed over, so the result is the first hit in the
// raycast list that belongs to a card.
StrategySlotRaycastReceiver* SkillsDragAndDropView::CardAt(Engine::Vector3 position) const {
    for (const auto& hit : Engine::EventSystem::RaycastAll(Flat(position)))
        if (auto* object = hit.gameObject.Get())
            if (auto* receiver = object->GetComponent<StrategySlotRaycastReceiver>()) return receiver;
    return nullptr;
}

void SkillsDragAndDropView::TryStartDrag(Engine::Vector3 position) {
    if (!Engine::RectTransformUtility::RectangleContainsScreenPoint(activeSkillsRect.Get(), Flat(position),
                                                                    UiCamera()))
        return;
    auto* receiver = CardAt(position);
    if (receiver == nullptr) return;
    auto* card = receiver->Drawer.Get();
    const auto slot = card ? card->Target() : nullptr;
    // A press on an empty place clears the remembered card, and without one
    // TryUpdateDragBetweenStrategySlots does not start a drag.
    if (slot && slot->Skill) {
        _currentStrategySlotDrawer = card;
        _startPoint = position;
    } else {
        _currentStrategySlotDrawer = nullptr;
    }
}

void SkillsDragAndDropView::TryUpdateDrag(Engine::Vector3 position) {
    // With the default threshold of 5, a move from (100, 100) to (103, 104) has length 5, which is
    // not below the threshold, so it already counts as a drag.
    if (Distance(_startPoint, position) < dragThreshold) return;
    TryUpdateDragBetweenStrategySlots(position);
    // A press that passes the threshold without starting a drag stays failed until TryEndDrag, so
    // moving into the row later in the same press picks up no card.
    if (!_isDraggingFromStrategy) {
        _dragFailed = true;
        return;
    }
    Engine::Vector2 local{};
    if (Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(mainRect.Get(), Flat(position),
                                                                         UiCamera(), local))
        if (auto* ghost = selectedSkillDrawer.Get())
            ghost->GetTransform()->SetLocalPosition({local.x, local.y, 0.0f});
    if (auto* scroll = scrollRect.Get()) scroll->SetEnabled(false);
}

void SkillsDragAndDropView::TryUpdateDragBetweenStrategySlots(Engine::Vector3 position) {
    auto* card = _currentStrategySlotDrawer.Get();
    if (card == nullptr || _dragFailed || _isDraggingFromStrategy) return;
    const auto* camera = UiCamera();
    if (!Engine::RectTransformUtility::RectangleContainsScreenPoint(mainRect.Get(), Flat(position), camera))
        return;
    if (!Engine::RectTransformUtility::RectangleContainsScreenPoint(activeSkillsRect.Get(), Flat(position),
                                                                    camera))
        return;
    _isDraggingFromStrategy = true;
    // Holding the slot itself keeps its skill and index for the release, whatever the card is
    // bound to by then.
    _currentStrategySlot = card->Target();
    if (auto* ghost = selectedSkillDrawer.Get()) {
        ghost->GetGameObject()->SetActive(true);
        ghost->Bind(_currentStrategySlot ? _currentStrategySlot->Skill : nullptr);
    }
    // The card takes its empty look while the ghost carries the skill; TryEndDrag reverses this.
    card->RefreshHasSkill(false);
    card->SetSelected(false);
}

void SkillsDragAndDropView::TryEndDrag(Engine::Vector3 position) {
    if (_isDraggingFromStrategy && _currentStrategySlot) {
        // These copies keep the slot and the model alive through RearrangeSkills, which calls
        // Refresh in the middle of the loop.
        const auto dragged = _currentStrategySlot;
        auto viewModel = _viewModel;
        for (const auto& hit : Engine::EventSystem::RaycastAll(Flat(position))) {
            auto* object = hit.gameObject.Get();
            auto* receiver = object ? object->GetComponent<StrategySlotRaycastReceiver>() : nullptr;
            auto* card = receiver ? receiver->Drawer.Get() : nullptr;
            const auto slot = card ? card->Target() : nullptr;
            // The dragged card's own slot is skipped, so a drag released where it began sends no
            // edit.
            if (!slot || slot == dragged || !viewModel) continue;
            viewModel->RearrangeSkills(slot->Index, dragged->Index);
        }
    }
    // The reset from here on also runs after a plain click or a failed drag, so it does not depend
    // on a drag having started.
    if (auto* card = _currentStrategySlotDrawer.Get()) card->RefreshHasSkill(true);
    _dragFailed = false;
    _isDraggingFromStrategy = false;
    if (auto* scroll = scrollRect.Get()) scroll->SetEnabled(true);
    if (auto* ghost = selectedSkillDrawer.Get()) ghost->GetGameObject()->SetActive(false);
    _currentStrategySlotDrawer = nullptr;
    _currentStrategySlot = nullptr;
}

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
