/*
 * Gathers a private key from typing, the clipboard, the camera or a gallery picture, and raises
 * OnInputChanged whenever the text may have changed. Pasted, scanned and cleared text all goes
 * through PasteToInputPanel, while typing arrives through the input's own listeners. Camera and
 * gallery results come back later through callbacks, which hold a reference to the screen and
 * check it before use. The key is not validated here.
 */
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"

#include <chrono>
#include <stdexcept>

#include "Core/App.h"
#include "Engine/Clipboard.h"
#include "Engine/GameObject.h"
#include "Meta/AccountManager/UIComponents/QRImport.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Meta::AccountManager::UIComponents {

std::string ImportPrivateKeyScreen::text_toast_no_image() {
    return QRImport::Translation(QRImport::ToastNoImageKey);
}
std::string ImportPrivateKeyScreen::text_toast_invalid_qr() {
    return QRImport::Translation(QRImport::ToastInvalidQrKey);
}
std::string ImportPrivateKeyScreen::text_toast_camera_permission() {
    return QRImport::Translation(QRImport::ToastCameraPermissionKey);
}

std::string ImportPrivateKeyScreen::inputKey() const {
    const auto* input = privateKeyInput.Get();
    return input != nullptr ? input->GetText() : std::string();
}

// The error line is independent of the input: clearing or replacing the text leaves it as it was
// last set.
void ImportPrivateKeyScreen::SetErrorVisible(bool visible) {
    if (auto* error = errorMessageLocalize.Get()) error->GetGameObject()->SetActive(visible);
}

bool ImportPrivateKeyScreen::IsErrorVisible() const {
    const auto* error = errorMessageLocalize.Get();
    return error != nullptr && error->GetGameObject()->ActiveSelf();
}

void ImportPrivateKeyScreen::OnShow() {
    if (auto* button = pasteKeyButton.Get()) button->OnClick().AddListener(_paste);
    if (auto* button = scanQrButton.Get()) button->OnClick().AddListener(_scan);
    if (auto* input = privateKeyInput.Get()) {
        input->OnValueChanged().AddListener(_changed);
        input->OnSubmit().AddListener(_submit);
    }
    // Runs on every show, so text from an earlier visit is dropped and subscribers get one
    // OnInputChanged for the empty input.
    ClearInput();
}

void ImportPrivateKeyScreen::OnHide() {
    if (auto* button = pasteKeyButton.Get()) button->OnClick().RemoveListener(_paste);
    if (auto* button = scanQrButton.Get()) button->OnClick().RemoveListener(_scan);
    if (auto* input = privateKeyInput.Get()) {
        input->OnValueChanged().RemoveListener(_changed);
        input->OnSubmit().RemoveListener(_submit);
    }
}

void ImportPrivateKeyScreen::ClearInput() {
    PasteToInputPanel(std::string());
}

// The text is set without notifying because OnInputChanged is raised here directly; a notifying
// setter would raise it a second time through _changed. It is raised even when the input is unset
// or the text is the same.
void ImportPrivateKeyScreen::PasteToInputPanel(const std::string& inputText) {
    if (auto* input = privateKeyInput.Get()) input->SetTextWithoutNotify(inputText);
    OnInputChanged.Invoke();
}

void ImportPrivateKeyScreen::InputChanged(const std::string&) {
    OnInputChanged.Invoke();
}

void ImportPrivateKeyScreen::OnKeyInputChanged(const std::string& input) {
    InputChanged(input);
}

// Submitting from the input field only signals a change, just as typing does; it does not start
// the import.
void ImportPrivateKeyScreen::OnKeyInputSubmit(const std::string& input) {
    InputChanged(input);
}

void ImportPrivateKeyScreen::OnPasteClicked() {
    PasteToInputPanel(Engine::Clipboard::Text());
}

void ImportPrivateKeyScreen::OnSkanQRClicked() {
    auto* reader = Core::App::RequireUIManager()->GetUiElement<QRReaderScreen>(QRReaderScreen::ScreenId, true,
                                                                               nullptr, -1);
    if (reader == nullptr) return;
    // The reader may call back after this screen is gone, so the callbacks capture a reference and
    // look it up instead of using this.
    Engine::Ref<ImportPrivateKeyScreen> self(this);
    reader->Bind(
        [self](const std::pair<Utils::QRCodeUtils::ScanResult, std::string>& result) {
            if (auto* screen = self.Get()) screen->QRCodeScanned(result);
        },
        [self](const std::string& path) {
            if (auto* screen = self.Get()) screen->QRCodePicked(path);
        });
    reader->Show();
}

void ImportPrivateKeyScreen::QRCodeScanned(
    const std::pair<Utils::QRCodeUtils::ScanResult, std::string>& scanResult) {
    using Utils::QRCodeUtils;
    switch (scanResult.first) {
        case QRCodeUtils::ScanResult::Code:
            PasteToInputPanel(scanResult.second);
            return;
        case QRCodeUtils::ScanResult::Error:
            ShowPermissionPopup();
            ClearInput();
            return;
        case QRCodeUtils::ScanResult::Request:
        case QRCodeUtils::ScanResult::Cancelled:
            // Leaves the current text alone, so cancelling a scan does not lose a key already
            // entered.
            return;
    }
    // Reached only by a value with no case above, since each case returns. The message carries the
    // result's number and never the scanned text, which may be a key.
    throw std::out_of_range("ImportPrivateKeyScreen QRCodeScanned: unknown scan result " +
                            std::to_string(static_cast<int>(scanResult.first)));
}

void ImportPrivateKeyScreen::QRCodePicked(const std::string& path) {
    // The path is copied into the task, which may outlive the caller's string.
    Utils::Extensions::ShowLoadingWhileExecuting(ProcessQRCodeAsync(path)).Forget();
}

Tasks::Task<void> ImportPrivateKeyScreen::ProcessQRCodeAsync(std::string path) {
    // Taken before the first wait, while this is still valid. The screen can be destroyed during
    // the read, and then the result is dropped without a toast or any access to members.
    Engine::Ref<ImportPrivateKeyScreen> self(this);
    auto read = co_await QRImport::ReadGalleryQRCode(std::move(path));
    if (self.Get() == nullptr) co_return;
    switch (read.first) {
        // Shows the same toast as Unreadable but keeps the input: with no picture chosen, there is
        // nothing to replace the typed key with.
        case QRImport::GalleryRead::NoPath:
            QRImport::ShowToast(QRImport::ToastNoImageKey);
            break;
        case QRImport::GalleryRead::Unreadable:
            QRImport::ShowToast(QRImport::ToastNoImageKey);
            ClearInput();
            break;
        case QRImport::GalleryRead::NoCode:
            QRImport::ShowToast(QRImport::ToastInvalidQrKey);
            ClearInput();
            break;
        case QRImport::GalleryRead::Code:
            PasteToInputPanel(read.second);
            break;
    }
    // Keeps the task, and so the loading overlay around it, running 100 ms after the result is
    // applied. No member is used after this wait, so the screen needs no second check; code added
    // below it would.
    co_await Tasks::Delay(std::chrono::milliseconds(100));
}

void ImportPrivateKeyScreen::ShowPermissionPopup() {
    QRImport::ShowToast(QRImport::ToastCameraPermissionKey);
}

}  // namespace Meta::AccountManager::UIComponents
