#pragma once

// The private-key import screen ("ImportPrivateKeyScreen"): an input for the key, typed, pasted from the
// clipboard, scanned with the camera reader or read from a QR code of a gallery picture. Whatever arrives
// only re-evaluates the state's buttons; the state validates the key on submit. The key is a secret and is
// never logged. Main thread.

#include <string>
#include <utility>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Localize.h"
#include "Tasks/Task.h"
#include "Utils/QRCodeUtils.h"

namespace Meta::AccountManager::UIComponents {

class ImportPrivateKeyScreen : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ScreenId = "ImportPrivateKeyScreen";

    Engine::Event<> OnInputChanged;

    // Editor data.
    Engine::Ref<Engine::InputField> privateKeyInput;
    Engine::Ref<Engine::Button> noKeyButton;
    // Enter a recovery phrase instead of a key.
    Engine::Ref<Engine::Button> wordsButton;
    Engine::Ref<Engine::Button> pasteKeyButton;
    Engine::Ref<Engine::Button> scanQrButton;
    Engine::Ref<Engine::Button> submitButton;
    Engine::Ref<Engine::Localize> errorMessageLocalize;

    Engine::Button* NoKeyButton() const { return noKeyButton.Get(); }
    Engine::Button* WordsButton() const { return wordsButton.Get(); }
    Engine::Button* SubmitButton() const { return submitButton.Get(); }
    Engine::Localize* ErrorMessageLocalize() const { return errorMessageLocalize.Get(); }

    static std::string text_toast_no_image();
    static std::string text_toast_invalid_qr();
    static std::string text_toast_camera_permission();

    // The input's current text, as typed.
    std::string inputKey() const;
    // Shows or hides the error line.
    void SetErrorVisible(bool visible);
    bool IsErrorVisible() const;

    void ClearInput();
    void PasteToInputPanel(const std::string& inputText);
    void InputChanged(const std::string& input);
    void OnKeyInputChanged(const std::string& input);
    void OnKeyInputSubmit(const std::string& input);
    void OnPasteClicked();
    // Opens the camera reader bound to QRCodeScanned and QRCodePicked.
    void OnSkanQRClicked();
    // Code: the text goes into the input; Error: the camera-permission toast and an emptied input;
    // Request and Cancelled: nothing. std::out_of_range for another value.
    void QRCodeScanned(const std::pair<Utils::QRCodeUtils::ScanResult, std::string>& scanResult);
    // Reads the picture under the loading overlay, without awaiting.
    void QRCodePicked(const std::string& path);
    Tasks::Task<void> ProcessQRCodeAsync(std::string path);
    void ShowPermissionPopup();

    bool IsBlock() const override { return IsVisible(); }

protected:
    // Empties the input and binds the buttons and the input's events.
    void OnShow() override;
    void OnHide() override;

private:
    Engine::Action<> _paste{[this] { OnPasteClicked(); }};
    Engine::Action<> _scan{[this] { OnSkanQRClicked(); }};
    Engine::Action<const std::string&> _changed{[this](const std::string& t) { OnKeyInputChanged(t); }};
    Engine::Action<const std::string&> _submit{[this](const std::string& t) { OnKeyInputSubmit(t); }};
};

}  // namespace Meta::AccountManager::UIComponents
