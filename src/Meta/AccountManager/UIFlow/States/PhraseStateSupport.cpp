/*
 * Hooks and unhooks the shared buttons and reads the saved phrase for the states that show it.
 * TakeButton and ReleaseButton are a pair: the action added on entry is the one to pass again on
 * exit.
 */
#include "Meta/AccountManager/UIFlow/States/PhraseStateSupport.h"

#include "Core/App.h"
#include "Meta/AccountManager/AccountManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States::PhraseStateSupport {

::UI::UIElements::BaseUIButton* TakeButton(const std::string& id, const Engine::Action<>& action) {
    auto* button =
        Core::App::RequireUIManager()->GetUiElement<::UI::UIElements::BaseUIButton>(id, true, nullptr, -1);
    if (auto* engineButton = button->Button()) engineButton->OnClick().AddListener(action);
    return button;
}

void ReleaseButton(const Engine::Ref<::UI::UIElements::BaseUIButton>& button,
                   const Engine::Action<>& action) {
    // A button that no longer exists is skipped, since its listeners went with it.
    if (auto* live = button.Get())
        if (auto* engineButton = live->Button()) engineButton->OnClick().RemoveListener(action);
}

std::optional<std::string> DecryptSavedPhrase() {
    const auto account = Core::App::RequireAccountManager();
    const auto pin = account->TempPin();
    std::string decrypted;
    // The output string counts only when the call returns true; a missing PIN skips the
    // decryption.
    if (pin && account->TryDecryptWordsFromPin(*pin, decrypted)) return decrypted;
    return std::nullopt;
}

std::vector<std::string> SplitWords(const std::string& phrase) {
    // Starts with one empty piece, so back() is valid from the first character. The result has one
    // piece more than there are separators: "a b" gives two, and an empty phrase gives one empty
    // piece.
    std::vector<std::string> words(1);
    for (const char c : phrase) {
        if (c == AccountManager::WordsSeparator)
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

}  // namespace Meta::AccountManager::UIFlow::States::PhraseStateSupport
