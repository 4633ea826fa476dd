/*
 * Turns a gallery path into a decoded QR text or the reason there is none, and shows translated
 * toasts. The caller gets each expected failure as a GalleryRead value paired with an empty
 * string, and can choose a message from it.
 */
#include "Meta/AccountManager/UIComponents/QRImport.h"

#include <chrono>
#include <memory>

#include "Core/App.h"
#include "Engine/Debug.h"
#include "Engine/NativeGallery.h"
#include "Engine/UI/Localize.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/QRCodeUtils.h"

namespace Meta::AccountManager::UIComponents::QRImport {

std::string Translation(const std::string& term) {
    return Engine::Localize::Translate(term).value_or(term);
}

void ShowToast(const std::string& term) {
    const auto ui = Core::App::UIManager();
    if (!ui) return;
    ui->ViewToast(
        std::make_shared<::UI::UIElements::Popups::ToastPopupViewModel>(Translation(term), ToastTime), false);
}

// The path is taken by value because the coroutine still needs it after the delay, when a caller's
// string might be gone.
Tasks::Task<std::pair<GalleryRead, std::string>> ReadGalleryQRCode(std::string path) {
    Engine::Debug::Log("QRCodePicked " + path);
    co_await Tasks::Delay(std::chrono::milliseconds(100));
    // Checked after the log and the delay, so an empty path also takes the 100 ms before NoPath
    // comes back.
    if (path.empty()) co_return std::pair{GalleryRead::NoPath, std::string()};
    const auto picture = Engine::NativeGallery::LoadImageAtPath(path, -1);
    if (!picture) {
        Engine::Debug::Log("Couldn't load texture from " + path);
        co_return std::pair{GalleryRead::Unreadable, std::string()};
    }
    std::string text = Utils::QRCodeUtils::DecodeQRCodeFromTexture(picture->GetPixels32(), picture->Width(),
                                                                   picture->Height());
    // An empty result is the only sign that decoding found nothing.
    if (text.empty()) co_return std::pair{GalleryRead::NoCode, std::string()};
    co_return std::pair{GalleryRead::Code, std::move(text)};
}

}  // namespace Meta::AccountManager::UIComponents::QRImport
