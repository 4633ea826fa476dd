/*
 * Keeps an element's visibility flag, its object's active state and its hooks in step. Show and
 * Hide change the flag, then call the virtual SetVisible, which reads it. Delayed changes wait in
 * coroutines under one cancellation source and end in the same Show and Hide, while Awake sets the
 * first state directly.
 */
#include "Core/UI/UIElement.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Tasks/Waits.h"

namespace Core::UI {

namespace {

// Parameters are taken by value because the coroutine outlives the call that starts it.
Tasks::Task<void> AfterDelay(double seconds, Tasks::CancellationToken token, std::function<void()> action) {
    co_await Tasks::Delay(std::chrono::duration<double>(seconds), token);
    action();
}

}  // namespace

UIElement::UIElement() = default;

UIElement::~UIElement() {
    CancelDelayed();
}

void UIElement::Show(const std::function<void()>& callback) {
    if (_isVisible) return;
    CancelDelayed();
    _isVisible = true;
    SetVisible();
    OnShow();
    if (callback) callback();
}

void UIElement::Hide(const std::function<void()>& callback) {
    if (!_isVisible) return;
    CancelDelayed();
    // Changed before the hook, so a nested Hide from OnHide returns at the guard above.
    _isVisible = false;
    OnHide();
    SetVisible();
    if (callback) callback();
}

void UIElement::ShowDelayed(float time, std::function<void()> callback) {
    StartDelayed(time, true, std::move(callback));
}

void UIElement::HideDelayed(float time, std::function<void()> callback) {
    StartDelayed(time, false, std::move(callback));
}

// On a hidden element, ShowDelayed(1) followed by HideDelayed(3) shows it after 1 second, and that
// Show cancels the pending hide. If it was already visible, Show returns before cancelling and the
// hide still runs at 3 seconds.
void UIElement::StartDelayed(float time, bool show, std::function<void()> callback) {
    auto* object = GetGameObject();
    if (object == nullptr || !object->ActiveInHierarchy()) {
        // The callback runs before this returns, or is dropped if the element already has the
        // requested state.
        SetVisible(show, callback);
        return;
    }
    // Pending delays share one source: a show or hide that acts drops all of them.
    if (!_delayed) {
        _delayed = std::make_unique<Tasks::CancellationTokenSource>(
            Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    }
    AfterDelay(time, _delayed->Token(), [this, show, callback = std::move(callback)] {
        SetVisible(show, callback);
    }).Forget();
}

void UIElement::CancelDelayed() {
    if (!_delayed) return;
    // Moved out first, so _delayed is already empty while Cancel runs.
    auto source = std::move(_delayed);
    source->Cancel();
}

// Show and Hide are bypassed because _isVisible starts false: Hide would return at its guard,
// skipping OnHide and the deactivation.
void UIElement::Awake() {
    switch (_onAwakeAction) {
        case OnAwakeAction::Show:
            _isVisible = true;
            SetVisible();
            OnShow();
            break;
        case OnAwakeAction::FromState:
            if (GetGameObject()->ActiveSelf()) {
                _isVisible = true;
                SetVisible();
                OnShow();
            } else {
                _isVisible = false;
                OnHide();
                SetVisible();
            }
            break;
        case OnAwakeAction::Hide:
            _isVisible = false;
            OnHide();
            SetVisible();
            break;
        case OnAwakeAction::None:
            break;
    }
    // With an order of 5 here, SetSortOrder(20) followed by SetSortOrder(0) gives 5 again.
    _defaultSortOrder = _sortOrder;
}

void UIElement::OnDisable() {
    CancelDelayed();
}

void UIElement::SetVisible() {
    if (auto* gameObject = GetGameObject()) gameObject->SetActive(_isVisible);
}

void UIElement::SortElementsBySortOrder(Engine::Transform* root) {
    if (root == nullptr) return;
    struct Entry {
        Engine::Transform* child;
        bool isElement;
        int order;
        std::size_t index;
    };
    // Collected before anything moves, since SetSiblingIndex changes the indices GetChild reads.
    std::vector<Entry> children;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        auto* child = root->GetChild(i);
        auto* element = child->GetGameObject()->GetComponent<UIElement>();
        children.push_back({child, element != nullptr, element ? element->SortOrder() : 0, i});
    }
    std::stable_sort(children.begin(), children.end(), [](const Entry& a, const Entry& b) {
        if (a.isElement && b.isElement) return a.order < b.order;
        return a.index < b.index;
    });
    for (std::size_t i = 0; i < children.size(); ++i) children[i].child->SetSiblingIndex(i);
}

}  // namespace Core::UI
