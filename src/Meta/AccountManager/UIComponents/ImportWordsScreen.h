#pragma once

// The recovery phrase import screen ("ImportWordsScreen"): a grid of word cells that the player fills
// word by word in the word popup, or all at once by pasting or from a QR code (camera or gallery), and
// the length picker. The words are secrets and are never logged. Main thread.

#include <cstdint>
#include <string>
#include <utility>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Meta/AccountManager/UIComponents/AccountKeyword.h"
#include "Meta/AccountManager/UIComponents/WordsPanel.h"
#include "Tasks/Task.h"
#include "Utils/QRCodeUtils.h"

namespace Meta::AccountManager::UIComponents {

class ImportWordsScreen : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ScreenId = "ImportWordsScreen";
    // Between one submitted word and the popup of the next.
    static constexpr int NextWordDelayMs = 150;

    // The words may have changed.
    Engine::Event<> OnInputChanged;

    // Editor data.
    Engine::Ref<Engine::Button> _noWordsButton;
    Engine::Ref<Engine::Button> _pasteWordsButton;
    Engine::Ref<Engine::Button> _scanQrButton;
    Engine::Ref<Engine::Button> _changeNumberButton;
    Engine::Ref<Engine::Button> _submitButton;
    Engine::Ref<Engine::GameObject> _errorMessageState;
    Engine::Ref<Engine::GameObject> _noErrorMessageState;
    // The word grid that the create and backup screens share.
    Engine::Ref<::Meta::AccountManager::UIComponents::WordsPanel> _wordsPanel;

    ::Meta::AccountManager::UIComponents::WordsPanel* WordsPanel() const { return _wordsPanel.Get(); }
    Engine::Button* NoWordsButton() const { return _noWordsButton.Get(); }
    Engine::Button* SubmitButton() const { return _submitButton.Get(); }
    Engine::GameObject* ErrorMessageState() const { return _errorMessageState.Get(); }
    Engine::GameObject* NoErrorMessageState() const { return _noErrorMessageState.Get(); }

    static std::string text_toast_no_image();
    static std::string text_toast_invalid_qr();
    static std::string text_toast_camera_permission();

    std::int32_t WordsCount() const { return _wordsCount; }
    bool IsProcessingWord() const { return _isProcessingWord; }

    void UpdateWordsPanel();
    void InputChanged();
    // Opens the word popup for the cell unless one is open or about to open.
    void ClickKeyword(AccountKeyword* cell);
    void ShowInputKeyword(std::int32_t wordIndex, const std::string& text);
    // Writes the word, then opens the next cell's popup NextWordDelayMs later when there is a next cell.
    void FinishInput(std::int32_t wordIndex, const std::string& text);
    void SetInput(std::int32_t wordIndex, const std::string& text);
    Tasks::Task<void> ShowKeywordDelayed(AccountKeyword* cell);
    void CompleteInput();
    void PasteWordsFromClipboard();
    // Splits at spaces, line feeds, full stops and commas; each piece keeps only its letters a to z (in
    // lower case); the grid takes the nearest supported length and the pieces in order.
    void PasteWordsToInputPanel(const std::string& text);
    void ClearWordsToInputPanel();
    void ScanQR();
    void QRCodeScanned(const std::pair<Utils::QRCodeUtils::ScanResult, std::string>& scanResult);
    void QRCodePicked(const std::string& path);
    Tasks::Task<void> ProcessQRCodeAsync(std::string path);
    void ShowPermissionPopup();
    void ChangeNumber();
    void SelectWordsCount(std::int32_t count);

    bool IsBlock() const override { return IsVisible(); }

protected:
    void OnShow() override;
    void OnHide() override;

private:
    std::int32_t _wordsCount = 12;
    bool _isProcessingWord = false;
    Engine::Subscription _clicked;
    Engine::Subscription _changed;
    Engine::Action<> _paste{[this] { PasteWordsFromClipboard(); }};
    Engine::Action<> _scan{[this] { ScanQR(); }};
    Engine::Action<> _changeNumber{[this] { ChangeNumber(); }};
};

}  // namespace Meta::AccountManager::UIComponents
