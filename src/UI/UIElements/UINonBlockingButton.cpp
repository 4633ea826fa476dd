/*
 * Polls touches and the mouse in every Update and invokes the callback for presses that pass
 * ClickTest. OnEnable picks the camera that ClickTest needs to map screen points onto the
 * rectangles, and the ignore list carves holes out of the click area.
 */
#include "UI/UIElements/UINonBlockingButton.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Input.h"
#include "Engine/UI/Canvas.h"

namespace UI::UIElements {

void UINonBlockingButton::AddIgnoreRect(Engine::RectTransform* rect) {
    const bool present = std::any_of(_rectsToIgnore.begin(), _rectsToIgnore.end(),
                                     [rect](const auto& r) { return r.Get() == rect; });
    if (!present) _rectsToIgnore.emplace_back(rect);
}

void UINonBlockingButton::RemoveIgnoreRect(Engine::RectTransform* rect) {
    auto it = std::find_if(_rectsToIgnore.begin(), _rectsToIgnore.end(),
                           [rect](const auto& r) { return r.Get() == rect; });
    // The last entry overwrites the removed one and the tail is dropped, so taking A out of [A, B,
    // C] leaves [C, B].
    if (it == _rectsToIgnore.end()) return;
    *it = _rectsToIgnore.back();
    _rectsToIgnore.pop_back();
}

void UINonBlockingButton::OnEnable() {
    // Cleared first, so the camera stays null for a canvas in another render mode or when there is
    // no canvas.
    _canvasCamera = nullptr;
    auto* canvas = GetComponentInParent<Engine::Canvas>(true);
    if (canvas != nullptr && canvas->GetRenderMode() == Engine::RenderMode::ScreenSpaceCamera)
        _canvasCamera = canvas->WorldCamera();
}

bool UINonBlockingButton::ClickTest(Engine::Vector2 screenPoint) const {
    for (const auto& ignore : _rectsToIgnore) {
        auto* rect = ignore.Get();
        // A destroyed or inactive rectangle blocks nothing, so a closed panel can stay in the
        // list.
        if (rect == nullptr || !rect->GetGameObject()->ActiveInHierarchy()) continue;
        if (Engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screenPoint,
                                                                       _canvasCamera.Get()))
            return false;
    }
    return Engine::RectTransformUtility::RectangleContainsScreenPoint(_rectTransform.Get(), screenPoint,
                                                                      _canvasCamera.Get());
}

void UINonBlockingButton::Update() {
    // Touches are judged one by one: two fingers that land inside in the same frame invoke the
    // callback twice.
    for (const auto& touch : Engine::Input::Touches())
        if (touch.phase == Engine::TouchPhase::Began && ClickTest(touch.position)) _callback.Invoke();
    if (Engine::Input::GetMouseButtonDown(0) && ClickTest(Engine::Input::MousePosition())) _callback.Invoke();
}

}  // namespace UI::UIElements
