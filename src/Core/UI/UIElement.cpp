#include "Core/UI/UIElement.h"

#include "Engine/GameObject.h"

namespace Core::UI {

void UIElement::Show(const std::function<void()>& callback) {
    if (_isVisible) return;
    _isVisible = true;
    SetVisible();
    OnShow();
    if (callback) callback();
}

void UIElement::Hide(const std::function<void()>& callback) {
    if (!_isVisible) return;
    _isVisible = false;
    OnHide();
    SetVisible();
    if (callback) callback();
}

void UIElement::SetVisible() {
    if (auto* gameObject = GetGameObject()) gameObject->SetActive(_isVisible);
}

}  // namespace Core::UI
