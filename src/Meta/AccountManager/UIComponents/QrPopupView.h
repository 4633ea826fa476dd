#pragma once

// The popup "QRPopup": a QR code picture over the screen, closed by its close buttons. Main thread.

#include <memory>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/Texture.h"
#include "Engine/UI/Graphic.h"

namespace Meta::AccountManager::UIComponents {

class QrPopupView;

// Owns the picture it shows. Dispose (run once the popup has hidden) frees the picture at once and asks the
// asset manager to release what nothing references any more.
class QrPopupViewModel : public Core::UI::ViewModel::BasePopupViewModel<QrPopupView, QrPopupViewModel> {
public:
    static constexpr const char* ViewId = "QRPopup";

    explicit QrPopupViewModel(std::shared_ptr<Engine::Texture2D> texture)
        : BasePopupViewModel(nullptr), Texture(std::move(texture)) {}

    void Dispose() override;
    void AfterHide() override;

    std::shared_ptr<Engine::Texture2D> Texture;
};

class QrPopupView : public Core::UI::ViewModel::BasePopupView<QrPopupView, QrPopupViewModel> {
public:
    // Editor data.
    Engine::Ref<Engine::RawImage> rawImage;

    // Lays out a fresh popup object: the picture and a background that closes it.
    static void Layout(QrPopupView& view);

protected:
    void Draw(const std::shared_ptr<QrPopupViewModel>& model) override;
    // Unbinding lets go of the picture.
    void OnClear() override;
};

}  // namespace Meta::AccountManager::UIComponents
