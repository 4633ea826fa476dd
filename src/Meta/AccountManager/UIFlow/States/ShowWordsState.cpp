/*
 * Decrypts the saved account's secrets on entry, puts them on the screen and wipes the fields on
 * exit. SetWords and SetPrivateKey fill the members, which OnEnter then copies into the screen's
 * elements. HasWords ties the parts together: it decides whether the words group shows, whether
 * the panel is filled and which transition Next requests.
 */
#include "Meta/AccountManager/UIFlow/States/ShowWordsState.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/AuthenticateData.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Meta/AccountManager/UIFlow/States/PhraseStateSupport.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

ShowWordsState::ShowWordsState() : _next([this] { Next(); }), _back([this] { Back(); }) {}

ShowWordsState::~ShowWordsState() = default;

Tasks::Task<void> ShowWordsState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    auto ui = Core::App::RequireUIManager();
    auto* screen = ui->GetUiElement<UIComponents::ShowWordsScreen>(UIComponents::ShowWordsScreen::ScreenId,
                                                                   true, nullptr, -1);
    // The panel is required along with the screen, because the header and the words below use it
    // without another check.
    if (screen == nullptr || screen->wordsPanel() == nullptr)
        throw std::logic_error("ShowWordsState has no ShowWordsScreen");
    _showWordsScreen = screen;
    if (auto* header = screen->wordsPanel()->headerLocalize()) header->SetTerm(ShowWordsHeaderKey);

    // SetWords has to run first: SetPrivateKey falls back on the decrypted phrase to derive the
    // key.
    SetWords();
    SetPrivateKey();
    if (auto* group = screen->WordsExistGroup()) group->SetActive(HasWords());
    // HasWords also guards the dereference, as _words has no value until a phrase was decrypted.
    if (HasWords()) screen->wordsPanel()->SetWords(*_words, false);
    if (auto* field = screen->PrivateKeyInput()) field->SetText(_decriptedPrivateKey);
    // Without a saved address the field is set to empty text.
    if (auto* field = screen->WalletInput())
        field->SetText(AccountPrefsManager::WalletAddress().value_or(""));

    auto* back = PhraseStateSupport::TakeButton("BackButton", _back);
    auto* next = PhraseStateSupport::TakeButton("NextButton", _next);
    _backButton = back;
    _nextButton = next;
    // Next is shared, and the import states disable it when they exit, so it has to be enabled
    // again here.
    next->SetInteractable(true);
    uiElements = {Engine::Ref<Core::UI::UIElement>(screen), Engine::Ref<Core::UI::UIElement>(back),
                  Engine::Ref<Core::UI::UIElement>(next)};
    OpenPanels();
}

Tasks::Task<void> ShowWordsState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;

    PhraseStateSupport::ReleaseButton(_nextButton, _next);
    PhraseStateSupport::ReleaseButton(_backButton, _back);
    if (auto* screen = _showWordsScreen.Get()) {
        // Takes the phrase off the screen element, which can outlive this state.
        if (auto* panel = screen->wordsPanel()) panel->ClearKeywords();
        // The key stays in no field once the screen is left.
        if (auto* field = screen->PrivateKeyInput()) field->SetText(std::string());
    }
    ClosePanels();
}

void ShowWordsState::SetWords() {
    if (auto decrypted = PhraseStateSupport::DecryptSavedPhrase()) {
        _decriptedWords = std::move(*decrypted);
        // Splits the member and not the local, whose text was moved away on the line before.
        _words = PhraseStateSupport::SplitWords(_decriptedWords);
    }
}

// Tries two sources in order: the stored key opened with the PIN, then the key derived from the
// phrase. When neither works, the member is left unchanged.
void ShowWordsState::SetPrivateKey() {
    const auto account = Core::App::RequireAccountManager();
    const auto pin = account->TempPin();
    std::string decrypted;
    // An empty result counts as no key, so the derivation from the phrase still gets its turn.
    if (pin && account->TryDecryptPrivateKeyFromPin(*pin, decrypted) && !decrypted.empty()) {
        _decriptedPrivateKey = std::move(decrypted);
        return;
    }
    AuthenticateData::WalletAccount derived;
    // The account is tested as well as the return value, because it is dereferenced right after.
    if (!_decriptedWords.empty() && AuthenticateData::TryGetAccountFromWords(_decriptedWords, derived) &&
        derived)
        _decriptedPrivateKey = derived->PrivateKeyHex();
}

void ShowWordsState::Next() {
    RequestTransition(HasWords() ? AccountFlowTransitionNames::OnShownWords
                                 : AccountFlowTransitionNames::OnShownPrivateKey);
}

void ShowWordsState::Back() {
    RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
}

}  // namespace Meta::AccountManager::UIFlow::States
