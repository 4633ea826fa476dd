/*
 * Runs the phrase import screen: taps, pasted text and QR codes end up as words in the panel's
 * cells, and OnInputChanged tells listeners to read them again. A tap opens the word popup, whose
 * callbacks come back through FinishInput, SetInput or CompleteInput; a submitted word leads on to
 * the next cell after a short delay. _isProcessingWord spans this chain and blocks further taps
 * until it ends. Pasting, camera scans and gallery images share PasteWordsToInputPanel. Callbacks
 * and coroutines hold the screen by Ref, since it may be destroyed before they run.
 */
#include "Meta/AccountManager/UIComponents/ImportWordsScreen.h"

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Core/App.h"
#include "Engine/Clipboard.h"
#include "Engine/UI/EventSystem.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIComponents/InputWordPopup.h"
#include "Meta/AccountManager/UIComponents/QRImport.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIComponents/SelectWordsCountPopup.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Meta::AccountManager::UIComponents {

std::string ImportWordsScreen::text_toast_no_image() {
    return QRImport::Translation(QRImport::ToastNoImageKey);
}
std::string ImportWordsScreen::text_toast_invalid_qr() {
    return QRImport::Translation(QRImport::ToastInvalidQrKey);
}
std::string ImportWordsScreen::text_toast_camera_permission() {
    return QRImport::Translation(QRImport::ToastCameraPermissionKey);
}

// Starts from the default length on each show and clears the guard, so a word popup cut short
// earlier cannot leave the cells blocked.
void ImportWordsScreen::OnShow() {
    _isProcessingWord = false;
    _wordsCount = AccountManager::DefaultWordsCount;
    if (auto* button = _pasteWordsButton.Get()) button->OnClick().AddListener(_paste);
    if (auto* button = _scanQrButton.Get()) button->OnClick().AddListener(_scan);
    if (auto* button = _changeNumberButton.Get()) button->OnClick().AddListener(_changeNumber);
    if (auto* panel = _wordsPanel.Get()) {
        _clicked = panel->OnClick.Subscribe([this](AccountKeyword* cell) { ClickKeyword(cell); });
        _changed = panel->OnInputChanged.Subscribe([this] { InputChanged(); });
    }
    UpdateWordsPanel();
}

// Undoes what OnShow attached. The actions are members so that the same objects can be removed
// here; without this, showing the screen again would run a tap's handler twice.
void ImportWordsScreen::OnHide() {
    if (auto* button = _pasteWordsButton.Get()) button->OnClick().RemoveListener(_paste);
    if (auto* button = _scanQrButton.Get()) button->OnClick().RemoveListener(_scan);
    if (auto* button = _changeNumberButton.Get()) button->OnClick().RemoveListener(_changeNumber);
    _clicked.Unsubscribe();
    _changed.Unsubscribe();
}

void ImportWordsScreen::UpdateWordsPanel() {
    if (auto* panel = _wordsPanel.Get()) panel->CreateWordsView(_wordsCount);
}

void ImportWordsScreen::InputChanged() {
    OnInputChanged.Invoke();
}

void ImportWordsScreen::ClickKeyword(AccountKeyword* cell) {
    // A null cell is turned away before the guard is set, as no popup would follow to clear it.
    if (_isProcessingWord || cell == nullptr) return;
    _isProcessingWord = true;
    // Drops the current selection so that the cell's own input does not hold the focus while the
    // popup opens.
    if (auto* system = Engine::EventSystem::Current()) system->SetSelectedGameObject(nullptr);
    ShowInputKeyword(cell->wordIndex(), cell->text());
}

// The three callbacks are, in order: word submitted (write it and move on), popup closed (write it
// and stay), and the general close callback (just clear the guard).
void ImportWordsScreen::ShowInputKeyword(std::int32_t wordIndex, const std::string& text) {
    Engine::Ref<ImportWordsScreen> self(this);
    auto model = std::make_shared<InputWordPopupViewModel>(
        wordIndex, text,
        [self](std::int32_t index, const std::string& word) {
            if (auto* screen = self.Get()) screen->FinishInput(index, word);
        },
        [self](std::int32_t index, const std::string& word) {
            if (auto* screen = self.Get()) screen->SetInput(index, word);
        },
        [self] {
            if (auto* screen = self.Get()) screen->CompleteInput();
        });
    Core::App::RequireUIManager()->ViewShow<InputWordPopupView, InputWordPopupViewModel>(
        InputWordPopupViewModel::ViewId, std::move(model));
}

void ImportWordsScreen::FinishInput(std::int32_t wordIndex, const std::string& text) {
    // SetInput clears the guard, so it is set again below once a next cell is known; a tap during
    // the delay would otherwise open a second popup.
    SetInput(wordIndex, text);
    auto* panel = _wordsPanel.Get();
    if (panel == nullptr) return;
    const auto cells = panel->keywords();
    const auto next = static_cast<std::size_t>(wordIndex) + 1;
    // With 12 cells, index 3 leads on to cell 4, while index 11 gives next = 12 and ends the chain
    // with the guard cleared.
    if (wordIndex < 0 || next >= cells.size()) return;
    _isProcessingWord = true;
    ShowKeywordDelayed(cells[next]).Forget();
}

void ImportWordsScreen::SetInput(std::int32_t wordIndex, const std::string& text) {
    if (auto* panel = _wordsPanel.Get()) {
        const auto cells = panel->keywords();
        if (wordIndex >= 0 && static_cast<std::size_t>(wordIndex) < cells.size())
            cells[static_cast<std::size_t>(wordIndex)]->SetWord(text, true);
    }
    // Cleared even when the index is out of range or the panel is gone, so the cells can be tapped
    // again.
    _isProcessingWord = false;
}

Tasks::Task<void> ImportWordsScreen::ShowKeywordDelayed(AccountKeyword* cell) {
    Engine::Ref<ImportWordsScreen> self(this);
    // The cell is held by Ref as well, because changing the grid during the wait can destroy it.
    Engine::Ref<AccountKeyword> target(cell);
    co_await Tasks::Delay(std::chrono::milliseconds(NextWordDelayMs));
    // The screen is gone, so none of its members may be touched, not even the guard.
    if (self.Get() == nullptr) co_return;
    auto* live = target.Get();
    // The grid was rebuilt or the screen left meanwhile.
    if (live == nullptr || !IsVisible()) {
        _isProcessingWord = false;
        co_return;
    }
    // Index and text are read after the wait, so the popup opens with what the cell holds now.
    ShowInputKeyword(live->wordIndex(), live->text());
}

void ImportWordsScreen::CompleteInput() {
    _isProcessingWord = false;
}

void ImportWordsScreen::PasteWordsFromClipboard() {
    PasteWordsToInputPanel(Engine::Clipboard::Text());
}

// Works in two passes, first splitting and then filtering. "Apple,\n12 tREE" splits into "Apple",
// "12" and "tREE" and becomes "apple", "" and "tree". The separators after "Apple" make no empty
// piece between them, since empty pieces are skipped.
void ImportWordsScreen::PasteWordsToInputPanel(const std::string& text) {
    std::vector<std::string> pieces;
    std::string piece;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '.' || c == ',') {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            // A moved-from string has an unspecified content, so it is cleared before being used
            // again.
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    // The last piece has no separator after it and is added here.
    if (!piece.empty()) pieces.push_back(std::move(piece));

    // A piece without letters stays as an empty cell.
    std::vector<std::string> words(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (char c : pieces[i]) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            // Other characters are dropped within the piece, so the carriage return left by a
            // Windows line ending does not end up in the word.
            if (c >= 'a' && c <= 'z') words[i].push_back(c);
        }
    }
    if (auto* panel = _wordsPanel.Get()) panel->SetWords(words, true);
    // Raised after the panel is filled, so that listeners see the new words.
    OnInputChanged.Invoke();
}

// Empties the cells but keeps their number, and leaves them editable.
void ImportWordsScreen::ClearWordsToInputPanel() {
    if (auto* panel = _wordsPanel.Get())
        for (auto* cell : panel->keywords()) cell->SetWord("", true);
    OnInputChanged.Invoke();
}

void ImportWordsScreen::ScanQR() {
    auto* reader = Core::App::RequireUIManager()->GetUiElement<QRReaderScreen>(QRReaderScreen::ScreenId, true,
                                                                               nullptr, -1);
    if (reader == nullptr) return;
    Engine::Ref<ImportWordsScreen> self(this);
    // The callbacks are bound before Show, so they are in place when the reader can first deliver
    // a result.
    reader->Bind(
        [self](const std::pair<Utils::QRCodeUtils::ScanResult, std::string>& result) {
            if (auto* screen = self.Get()) screen->QRCodeScanned(result);
        },
        [self](const std::string& path) {
            if (auto* screen = self.Get()) screen->QRCodePicked(path);
        });
    reader->Show();
}

void ImportWordsScreen::QRCodeScanned(
    const std::pair<Utils::QRCodeUtils::ScanResult, std::string>& scanResult) {
    using Utils::QRCodeUtils;
    // A failed scan shows the camera permission toast and empties the cells; a pending request or
    // a cancelled scan leaves the words as they are. The throw below is reached just by a value
    // outside the four cases.
    switch (scanResult.first) {
        case QRCodeUtils::ScanResult::Code:
            PasteWordsToInputPanel(scanResult.second);
            return;
        case QRCodeUtils::ScanResult::Error:
            ShowPermissionPopup();
            ClearWordsToInputPanel();
            return;
        case QRCodeUtils::ScanResult::Request:
        case QRCodeUtils::ScanResult::Cancelled:
            return;
    }
    throw std::out_of_range("ImportWordsScreen QRCodeScanned: unknown scan result " +
                            std::to_string(static_cast<int>(scanResult.first)));
}

void ImportWordsScreen::QRCodePicked(const std::string& path) {
    Utils::Extensions::ShowLoadingWhileExecuting(ProcessQRCodeAsync(path)).Forget();
}

// The path is taken by value because the coroutine outlives the caller's string.
Tasks::Task<void> ImportWordsScreen::ProcessQRCodeAsync(std::string path) {
    Engine::Ref<ImportWordsScreen> self(this);
    auto read = co_await QRImport::ReadGalleryQRCode(std::move(path));
    if (self.Get() == nullptr) co_return;
    switch (read.first) {
        // Without a path the words stay. An unreadable image shows the same toast but empties the
        // cells, as does an image without a code.
        case QRImport::GalleryRead::NoPath:
            QRImport::ShowToast(QRImport::ToastNoImageKey);
            break;
        case QRImport::GalleryRead::Unreadable:
            QRImport::ShowToast(QRImport::ToastNoImageKey);
            ClearWordsToInputPanel();
            break;
        case QRImport::GalleryRead::NoCode:
            QRImport::ShowToast(QRImport::ToastInvalidQrKey);
            ClearWordsToInputPanel();
            break;
        case QRImport::GalleryRead::Code:
            PasteWordsToInputPanel(read.second);
            break;
    }
    // The loading display covers this whole task, so the wait keeps it up a little longer after
    // the result is applied.
    co_await Tasks::Delay(std::chrono::milliseconds(100));
}

void ImportWordsScreen::ShowPermissionPopup() {
    QRImport::ShowToast(QRImport::ToastCameraPermissionKey);
}

// The length changes just through the selection callback, so leaving the popup without a choice
// keeps the grid as it is.
void ImportWordsScreen::ChangeNumber() {
    Engine::Ref<ImportWordsScreen> self(this);
    const std::vector<std::int32_t> counts(AccountManager::SupportedWordsCount.begin(),
                                           AccountManager::SupportedWordsCount.end());
    auto model = std::make_shared<SelectWordsCountPopupViewModel>(
        counts,
        [self](std::int32_t count) {
            if (auto* screen = self.Get()) screen->SelectWordsCount(count);
        },
        nullptr);
    Core::App::RequireUIManager()->ViewShow<SelectWordsCountPopupView, SelectWordsCountPopupViewModel>(
        SelectWordsCountPopupViewModel::ViewId, std::move(model));
}

void ImportWordsScreen::SelectWordsCount(std::int32_t count) {
    // Stored as well as applied, so that WordsCount and a later UpdateWordsPanel agree with the
    // choice.
    _wordsCount = count;
    if (auto* panel = _wordsPanel.Get()) panel->CreateWordsView(count);
    // A new length changes the set of words, so listeners have to check the phrase again.
    OnInputChanged.Invoke();
}

}  // namespace Meta::AccountManager::UIComponents
