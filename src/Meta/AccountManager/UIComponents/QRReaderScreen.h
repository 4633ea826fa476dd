#pragma once

// The camera reader of the import screens ("QRReaderScreen"): shows the camera and reads a QR code from
// it, or lets the player pick a picture of one from the gallery. The reader closes when its scan ends: a
// code read, a failure, the cancel button, or a picture picked. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Graphic.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/QRCodeUtils.h"

namespace Meta::AccountManager::UIComponents {

class QRReaderScreen : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ScreenId = "QRReaderScreen";

    using ScannedCallback =
        std::function<void(const std::pair<Utils::QRCodeUtils::ScanResult, std::string>&)>;
    using PickedCallback = std::function<void(const std::string& path)>;

    // Editor data.
    Engine::Ref<Engine::Button> CancelQRScanButton;
    Engine::Ref<Engine::Button> PickImageButton;
    Engine::Ref<Engine::Button> TorchButton;
    Engine::Ref<Engine::RawImage> ScanQrCamera;

    // Stores the callbacks; set before showing the reader.
    void Bind(ScannedCallback qrCodeScanned, PickedCallback qrCodePicked);

    // Scans with the camera until the scan ends, hands the result to the scanned callback (a failure as
    // Error with an empty text, logged as "Error while scanning QR: " and its message) and hides the reader.
    Tasks::Task<void> ScanQR();
    // Opens the gallery picker for one picture; the picked path goes to QRCodePicked.
    void GetQRCodeFromGallery();
    // Stops the camera scan and hands the path to the picked callback.
    void QRCodePicked(const std::string& path);
    // Logs "CancelQRCodePicking" and stops the camera scan (it ends as Cancelled at its next check).
    void CancelQRCodePicking();
    // The torch button has no effect.
    void TorchChangeState() {}

    bool IsScanning() const { return _scanQrCancellationTokenSource != nullptr; }
    bool IsBlock() const override { return IsVisible(); }

protected:
    // Binds the three buttons and starts the scan.
    void OnShow() override;
    // Unbinds the buttons, drops both callbacks and stops a scan still running.
    void OnHide() override;

private:
    ScannedCallback _qrCodeScanned;
    PickedCallback _qrCodePicked;
    std::unique_ptr<Tasks::CancellationTokenSource> _scanQrCancellationTokenSource;

    Engine::Action<> _cancel{[this] { CancelQRCodePicking(); }};
    Engine::Action<> _pick{[this] { GetQRCodeFromGallery(); }};
    Engine::Action<> _torch{[this] { TorchChangeState(); }};
};

}  // namespace Meta::AccountManager::UIComponents
