/*
 * Runs a cancellable camera scan for as long as the reader is shown and offers a gallery picture
 * as the other way in. Bind stores the callbacks, OnShow starts ScanQR, and the cancel button, a
 * picked picture or OnHide all stop it through the shared cancellation source. ScanQR itself hides
 * the reader when it ends, provided its source is still the current one.
 */
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"

#include <exception>

#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/NativeGallery.h"
#include "Meta/AccountManager/UIComponents/QRImport.h"

namespace Meta::AccountManager::UIComponents {

void QRReaderScreen::Bind(ScannedCallback qrCodeScanned, PickedCallback qrCodePicked) {
    _qrCodeScanned = std::move(qrCodeScanned);
    _qrCodePicked = std::move(qrCodePicked);
}

void QRReaderScreen::OnShow() {
    if (auto* button = CancelQRScanButton.Get()) button->OnClick().AddListener(_cancel);
    if (auto* button = PickImageButton.Get()) button->OnClick().AddListener(_pick);
    if (auto* button = TorchButton.Get()) button->OnClick().AddListener(_torch);
    ScanQR().Forget();
}

void QRReaderScreen::OnHide() {
    if (auto* button = CancelQRScanButton.Get()) button->OnClick().RemoveListener(_cancel);
    if (auto* button = PickImageButton.Get()) button->OnClick().RemoveListener(_pick);
    if (auto* button = TorchButton.Get()) button->OnClick().RemoveListener(_torch);
    // Dropping the callbacks here means a scan that ends after hiding reports to nobody, and that
    // Bind is needed again before the next showing.
    _qrCodeScanned = nullptr;
    _qrCodePicked = nullptr;
    // The camera must not keep running behind a closed reader.
    if (_scanQrCancellationTokenSource) _scanQrCancellationTokenSource->Cancel();
}

Tasks::Task<void> QRReaderScreen::ScanQR() {
    // The reader may be destroyed while the camera runs.
    Engine::Ref<QRReaderScreen> self(this);
    if (auto* camera = ScanQrCamera.Get()) camera->GetGameObject()->SetActive(true);
    // A scan left from an earlier showing is stopped before its source is replaced.
    if (_scanQrCancellationTokenSource) _scanQrCancellationTokenSource->Cancel();
    auto source = std::make_unique<Tasks::CancellationTokenSource>();
    // The address and the token are read before the source is moved into the member. The address
    // is used only for comparison later, to tell whether this scan is still the current one.
    auto* mine = source.get();
    const auto token = source->Token();
    _scanQrCancellationTokenSource = std::move(source);

    std::string failure;
    try {
        auto result = co_await Utils::QRCodeUtils::ScanQRCode(ScanQrCamera.Get(), token);
        if (self.Get() == nullptr) co_return;
        if (_qrCodeScanned) _qrCodeScanned(result);
    } catch (const std::exception& e) {
        failure = e.what();
        // An empty string means no failure below, so an exception without a message needs a
        // substitute text to be reported at all.
        if (failure.empty()) failure = "unknown error";
    } catch (...) {
        failure = "unknown error";
    }
    if (self.Get() == nullptr) co_return;
    if (!failure.empty()) {
        Engine::Debug::LogError("Error while scanning QR: " + failure);
        if (_qrCodeScanned) _qrCodeScanned({Utils::QRCodeUtils::ScanResult::Error, std::string()});
    }
    // The callback above may have destroyed the reader, so it is checked again before the members
    // are used.
    if (self.Get() == nullptr) co_return;
    // A newer scan owns the source by now when the reader was shown again meanwhile.
    if (_scanQrCancellationTokenSource.get() == mine) {
        _scanQrCancellationTokenSource.reset();
        Hide();
    }
}

void QRReaderScreen::GetQRCodeFromGallery() {
    // The picker can answer after the reader is destroyed, so the lambda holds a reference it can
    // test instead of this.
    Engine::Ref<QRReaderScreen> self(this);
    const bool opened = Engine::NativeGallery::GetImageFromGallery(
        [self](const std::string& path) {
            if (auto* reader = self.Get()) reader->QRCodePicked(path);
        },
        QRImport::GalleryTitle, QRImport::GalleryMime);
    // The reader stays open here and the camera scan goes on.
    if (!opened) Engine::Debug::LogWarning("QRReaderScreen: there is no gallery on this device");
}

void QRReaderScreen::QRCodePicked(const std::string& path) {
    CancelQRCodePicking();
    if (_qrCodePicked) _qrCodePicked(path);
}

void QRReaderScreen::CancelQRCodePicking() {
    Engine::Debug::Log("CancelQRCodePicking");
    // Only requests the stop: the source stays, and IsScanning stays true, until ScanQR resumes
    // and resets it.
    if (_scanQrCancellationTokenSource) _scanQrCancellationTokenSource->Cancel();
}

}  // namespace Meta::AccountManager::UIComponents
