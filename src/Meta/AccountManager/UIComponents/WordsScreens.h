#pragma once

// The screens of a new phrase ("CreateWordsScreen") and of the backup of the saved one ("ShowWordsScreen"),
// with their layouts for the factories. Main thread.

#include <string>

#include "Core/UI/IUIBlocker.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Meta/AccountManager/UIComponents/WordsPanel.h"

namespace Meta::AccountManager::UIComponents {

// A word cell as the screens' editor data has it: the number label, the input with its label and the
// button over the cell. Built as a prefab, so that a grid can make copies of it.
Engine::GameObject* BuildAccountKeyword(Engine::Transform* parent);
// A panel named name under parent: the localized header and the grid (with its cell template and a
// layout for every supported length).
WordsPanel* BuildWordsPanel(Engine::Transform* parent, const std::string& name);

class CreateWordsScreen : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ScreenId = "CreateWordsScreen";

    Engine::Ref<WordsPanel> _wordsPanel;

    WordsPanel* wordsPanel() const { return _wordsPanel.Get(); }
    bool IsBlock() const override { return IsVisible(); }

    static void Layout(CreateWordsScreen& screen);
};

// The saved phrase (in its group, hidden for an account without one), the private key and the wallet
// address, each with a copy and a QR button.
class ShowWordsScreen : public Core::UI::UIElement, public Core::UI::IUIBlocker {
public:
    static constexpr const char* ScreenId = "ShowWordsScreen";

    // Editor data.
    Engine::Ref<Engine::GameObject> _wordsExistGroup;
    Engine::Ref<WordsPanel> _wordsPanel;
    Engine::Ref<Engine::Button> _copyWordsButton;
    Engine::Ref<Engine::Button> _qrWordsButton;
    Engine::Ref<Engine::InputField> _privateKeyInput;
    Engine::Ref<Engine::Button> _copyPrivateKeyButton;
    Engine::Ref<Engine::Button> _qrPrivateKeyButton;
    Engine::Ref<Engine::InputField> _walletInput;
    Engine::Ref<Engine::Button> _copyWalletButton;
    Engine::Ref<Engine::Button> _qrWalletButton;

    Engine::GameObject* WordsExistGroup() const { return _wordsExistGroup.Get(); }
    WordsPanel* wordsPanel() const { return _wordsPanel.Get(); }
    Engine::InputField* PrivateKeyInput() const { return _privateKeyInput.Get(); }
    Engine::InputField* WalletInput() const { return _walletInput.Get(); }
    bool IsBlock() const override { return IsVisible(); }

    // The phrase and the key are copied as secrets (CopyToBuffer.h), the address as a public value.
    static void CopyToBuffer(const std::string& text, bool isSecret);
    // Shows "QRPopup" with the code of the text; an empty text has no code and shows nothing.
    static void ShowQR(const std::string& text);

    void OnCopyWordsClicked();
    void OnShowQRWordsClicked();
    void OnCopyPrivateKeyClicked();
    void OnShowQRPrivateKeyClicked();
    void OnCopyWalletClicked();
    void OnShowQRWalletClicked();

    static void Layout(ShowWordsScreen& screen);

protected:
    void OnShow() override;
    void OnHide() override;

private:
    Engine::Action<> _copyWords{[this] { OnCopyWordsClicked(); }};
    Engine::Action<> _qrWords{[this] { OnShowQRWordsClicked(); }};
    Engine::Action<> _copyKey{[this] { OnCopyPrivateKeyClicked(); }};
    Engine::Action<> _qrKey{[this] { OnShowQRPrivateKeyClicked(); }};
    Engine::Action<> _copyWallet{[this] { OnCopyWalletClicked(); }};
    Engine::Action<> _qrWallet{[this] { OnShowQRWalletClicked(); }};
};

}  // namespace Meta::AccountManager::UIComponents
