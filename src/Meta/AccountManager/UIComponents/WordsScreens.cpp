/*
 * Builds the word panel and the screens around it in code, and wires the buttons of the screen
 * that shows the words. Layout creates the child objects and stores them in the screen's
 * references; OnShow then attaches one action per button and OnHide detaches it. A click reads the
 * panel or a field at that moment and sends the text to the clipboard or, as a QR code, to a
 * popup. Each panel gets one inactive cell as the template its container clones.
 */
#include "Meta/AccountManager/UIComponents/WordsScreens.h"

#include <memory>
#include <utility>

#include "Core/App.h"
#include "Engine/Prefab.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Meta/AccountManager/UIComponents/CopyToBuffer.h"
#include "Meta/AccountManager/UIComponents/QrPopupView.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/QRCodeUtils.h"

namespace Meta::AccountManager::UIComponents {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;

// The user cannot type in the field, while code still reads its text for copying and QR codes.
Engine::InputField* ReadOnlyField(Engine::Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    auto* input = object->AddComponent<Engine::InputField>();
    input->SetTextComponent(ChildWith<Engine::Text>(object->GetTransform(), "Text"));
    input->SetInteractable(false);
    return input;
}

// Cell size and columns per phrase length: three columns up to 21 words, four for 24.
const WordCountGridSettings GridSettings[] = {
    {12, {300, 90}, 3}, {15, {300, 80}, 3}, {18, {300, 70}, 3}, {21, {300, 62}, 3}, {24, {225, 70}, 4},
};

// An unset button is skipped, so a screen may lack some of them.
void Bind(const Engine::Ref<Engine::Button>& button, const Engine::Action<>& action) {
    if (auto* live = button.Get()) live->OnClick().AddListener(action);
}

void Unbind(const Engine::Ref<Engine::Button>& button, const Engine::Action<>& action) {
    if (auto* live = button.Get()) live->OnClick().RemoveListener(action);
}

}  // namespace

// Built through Engine::Prefab so that WordsContainer::CreateKeyword can clone the result with
// Instantiate. The lambda returns the root of the cell, with its references already set.
Engine::GameObject* BuildAccountKeyword(Engine::Transform* parent) {
    return Engine::Prefab::Build(
        [](Engine::Transform* under) {
            auto* object = Child(under, "AccountKeyword");
            auto* keyword = object->AddComponent<AccountKeyword>();
            auto* number = ChildWith<Engine::Text>(object->GetTransform(), "Number");
            auto* inputObject = Child(object->GetTransform(), "Input");
            auto* input = inputObject->AddComponent<Engine::InputField>();
            input->SetTextComponent(ChildWith<Engine::Text>(inputObject->GetTransform(), "Label"));
            auto* button = ChildWith<Engine::Button>(object->GetTransform(), "Button");
            keyword->SetReferences(number, input, button);
            return object;
        },
        parent);
}

WordsPanel* BuildWordsPanel(Engine::Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    auto* panel = object->AddComponent<WordsPanel>();
    auto* header = Child(object->GetTransform(), "Header");
    header->AddComponent<Engine::Text>();
    panel->_headerLocalize = header->AddComponent<Engine::Localize>();
    auto* wordsObject = Child(object->GetTransform(), "Words");
    auto* words = wordsObject->AddComponent<WordsContainer>();
    auto* gridObject = Child(wordsObject->GetTransform(), "Grid");
    // Cells go under Grid, while the template below is built under Words, so the template takes no
    // place in the grid.
    words->container = gridObject->GetTransform();
    words->grid = gridObject->AddComponent<::UI::Layout::CentredGridLayoutGroup>();
    words->gridSettings.assign(std::begin(GridSettings), std::end(GridSettings));
    auto* cell = BuildAccountKeyword(wordsObject->GetTransform());
    // Keeps the template itself out of sight; CreateKeyword activates each clone.
    cell->SetActive(false);
    words->keywordTemplate = cell->GetComponent<AccountKeyword>();
    panel->_wordsContainer = words;
    return panel;
}

// ---- CreateWordsScreen ----

void CreateWordsScreen::Layout(CreateWordsScreen& screen) {
    screen._wordsPanel = BuildWordsPanel(screen.GetGameObject()->GetTransform(), "WordsPanel");
}

// ---- ShowWordsScreen ----

void ShowWordsScreen::CopyToBuffer(const std::string& text, bool isSecret) {
    // The namespace must be named: a plain CopyToBuffer would find this member first and call
    // itself without end.
    UIComponents::CopyToBuffer(text, isSecret);
}

void ShowWordsScreen::ShowQR(const std::string& text) {
    // No text means no popup, so an unfilled field does not bring up a code for nothing.
    if (text.empty()) return;
    std::shared_ptr<Engine::Texture2D> texture = Utils::QRCodeUtils::CreateQRCode(text);
    Core::App::RequireUIManager()->ViewShow<QrPopupView, QrPopupViewModel>(
        QrPopupViewModel::ViewId, std::make_shared<QrPopupViewModel>(std::move(texture)));
}

void ShowWordsScreen::OnCopyWordsClicked() {
    // The true marks the phrase as secret. Without a panel nothing is copied, whereas the private
    // key and wallet handlers below copy an empty string when their field is unset.
    if (auto* panel = _wordsPanel.Get()) CopyToBuffer(panel->GetFormattedWords(), true);
}

void ShowWordsScreen::OnShowQRWordsClicked() {
    if (auto* panel = _wordsPanel.Get()) ShowQR(panel->GetQRWords());
}

void ShowWordsScreen::OnCopyPrivateKeyClicked() {
    CopyToBuffer(_privateKeyInput.Get() ? _privateKeyInput->GetText() : std::string(), true);
}

void ShowWordsScreen::OnShowQRPrivateKeyClicked() {
    ShowQR(_privateKeyInput.Get() ? _privateKeyInput->GetText() : std::string());
}

void ShowWordsScreen::OnCopyWalletClicked() {
    // The wallet text is the one copy on this screen passed as not secret.
    CopyToBuffer(_walletInput.Get() ? _walletInput->GetText() : std::string(), false);
}

void ShowWordsScreen::OnShowQRWalletClicked() {
    ShowQR(_walletInput.Get() ? _walletInput->GetText() : std::string());
}

void ShowWordsScreen::OnShow() {
    UIElement::OnShow();
    // Each pair here needs its match in OnHide; a missing one would leave the listener in place,
    // and the next show would add it again.
    Bind(_copyWordsButton, _copyWords);
    Bind(_qrWordsButton, _qrWords);
    Bind(_copyPrivateKeyButton, _copyKey);
    Bind(_qrPrivateKeyButton, _qrKey);
    Bind(_copyWalletButton, _copyWallet);
    Bind(_qrWalletButton, _qrWallet);
}

void ShowWordsScreen::OnHide() {
    Unbind(_copyWordsButton, _copyWords);
    Unbind(_qrWordsButton, _qrWords);
    Unbind(_copyPrivateKeyButton, _copyKey);
    Unbind(_qrPrivateKeyButton, _qrKey);
    Unbind(_copyWalletButton, _copyWallet);
    Unbind(_qrWalletButton, _qrWallet);
    UIElement::OnHide();
}

void ShowWordsScreen::Layout(ShowWordsScreen& screen) {
    auto* root = screen.GetGameObject()->GetTransform();
    auto* group = Child(root, "WordsExistGroup");
    screen._wordsExistGroup = group;
    // The panel and its two buttons sit inside the group, so switching the group off hides the
    // words while the key and wallet parts, placed under the root, stay.
    screen._wordsPanel = BuildWordsPanel(group->GetTransform(), "WordsPanel");
    screen._copyWordsButton = ChildWith<Engine::Button>(group->GetTransform(), "CopyWordsButton");
    screen._qrWordsButton = ChildWith<Engine::Button>(group->GetTransform(), "QrWordsButton");
    screen._privateKeyInput = ReadOnlyField(root, "PrivateKeyInput");
    screen._copyPrivateKeyButton = ChildWith<Engine::Button>(root, "CopyPrivateKeyButton");
    screen._qrPrivateKeyButton = ChildWith<Engine::Button>(root, "QrPrivateKeyButton");
    screen._walletInput = ReadOnlyField(root, "WalletInput");
    screen._copyWalletButton = ChildWith<Engine::Button>(root, "CopyWalletButton");
    screen._qrWalletButton = ChildWith<Engine::Button>(root, "QrWalletButton");
}

}  // namespace Meta::AccountManager::UIComponents
