/*
 * Shows the model's texture in a raw image and releases it after the popup has hidden. Draw and
 * OnClear set and clear the image, while AfterHide leads to Dispose, which drops the model's own
 * reference.
 */
#include "Meta/AccountManager/UIComponents/QrPopupView.h"

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"

namespace Meta::AccountManager::UIComponents {

void QrPopupViewModel::Dispose() {
    BasePopupViewModel::Dispose();
    // The image is cleared only if it still shows this texture, so a picture set by another model
    // is left alone.
    if (auto* view = View())
        if (auto* image = view->rawImage.Get(); image != nullptr && image->GetTexture() == Texture)
            image->SetTexture(nullptr);
    // Released before Clean, which could not free a texture this model still referenced.
    Texture.reset();
    Core::Data::AssetsManager::AssetsManager::Clean();
}

void QrPopupViewModel::AfterHide() {
    BasePopupViewModel::AfterHide();
    Dispose();
}

void QrPopupView::Draw(const std::shared_ptr<QrPopupViewModel>& model) {
    if (auto* image = rawImage.Get()) image->SetTexture(model ? model->Texture : nullptr);
}

void QrPopupView::OnClear() {
    if (auto* image = rawImage.Get()) image->SetTexture(nullptr);
}

void QrPopupView::Layout(QrPopupView& view) {
    auto* parent = view.GetGameObject()->GetTransform();
    auto* background = Engine::GameObject::Create<Engine::RectTransform>("Background", parent);
    auto* picture = Engine::GameObject::Create<Engine::RectTransform>("QrImage", parent);
    view.rawImage = picture->AddComponent<Engine::RawImage>();
    // The background is the sole close button, so a click on it closes the popup.
    view.closeButtons = {background->AddComponent<Engine::Button>()};
}

}  // namespace Meta::AccountManager::UIComponents
