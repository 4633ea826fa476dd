/*
 * Sorts touches between the tutorial overlay and the screen below it. The raycast filter and the
 * click handler share one test of the pass-through area and fetch the view-model on each call.
 * Without a view-model the overlay still catches touches, but a click does nothing and IsBlock is
 * false.
 */
#include "Gameplay/Tutorial/UI/TutorialPopup.h"

#include "Core/App.h"
#include "Engine/Camera.h"
#include "Engine/Screen.h"

namespace Gameplay::Tutorial::UI {

void TutorialPopupView::OnShow() {
    BasePopupView::OnShow();
    auto* cameras = ::Core::App::CameraManager();
    _uiCamera = cameras != nullptr ? cameras->UICamera() : nullptr;
}

bool TutorialPopupView::IsBlock() const {
    const auto model = Target();
    return model && model->IsBlock;
}

bool TutorialPopupView::InsideSkipArea(const Engine::Rect& area, Engine::Vector2 screenPoint,
                                       float screenHeight) {
    const float x = screenPoint.x;
    const float y = screenHeight - screenPoint.y;
    // The left and top edges count as inside, the right and bottom ones do not. With screenHeight
    // 1000 and an area of y 100 and height 50, a point at 900 flips to 100 and is inside, one at
    // 850 flips to 150 and is outside.
    return area.x <= x && x < area.x + area.width && area.y <= y && y < area.y + area.height;
}

bool TutorialPopupView::InsideSkipArea(Engine::Vector2 screenPoint) const {
    const auto model = Target();
    if (!model || !model->SkipClickArea) return false;
    const float height = _uiCamera != nullptr ? _uiCamera->PixelHeight() : Engine::Screen::Height();
    return InsideSkipArea(*model->SkipClickArea, screenPoint, height);
}

bool TutorialPopupView::IsRaycastLocationValid(Engine::Vector2 screenPoint,
                                               const Engine::Camera* /*eventCamera*/) const {
    const auto model = Target();
    // True keeps the touch on the overlay, so without a UI camera nothing passes through.
    if (!model || !model->SkipClickArea || _uiCamera == nullptr) return true;
    return !InsideSkipArea(screenPoint);
}

void TutorialPopupView::OnPointerClick(const Engine::PointerEventData& eventData) {
    const auto model = Target();
    if (!model) return;
    if (model->SkipClickArea && InsideSkipArea(eventData.position)) return;
    model->ProcessClick();
}

}  // namespace Gameplay::Tutorial::UI
