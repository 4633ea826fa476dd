#include "Meta/AccountManager/UIFlow/States/ShowWordsState.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/AuthenticateData.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "Meta/AccountManager/UIFlow/States/WordsStateButtons.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

// Split at each space, empty pieces kept.
std::vector<std::string> SplitWords(const std::string& text) {
    std::vector<std::string> words(1);
    for (const char c : text) {
        if (c == AccountManager::WordsSeparator)
            words.emplace_back();
        else
            words.back() += c;
    }
    return words;
}

}  // namespace

ShowWordsState::ShowWordsState() : _next([this] { Next(); }), _back([this] { Back(); }) {}

ShowWordsState::~ShowWordsState() = default;

Tasks::Task<void> ShowWordsState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    auto ui = Core::App::RequireUIManager();
    auto* screen = ui->GetUiElement<UIComponents::ShowWordsScreen>(UIComponents::ShowWordsScreen::ScreenId,
                                                                   true, nullptr, -1);
    if (screen == nullptr || screen->wordsPanel() == nullptr)
        throw std::logic_error("ShowWordsState has no ShowWordsScreen");
    _showWordsScreen = screen;
    if (auto* header = screen->wordsPanel()->headerLocalize()) header->SetTerm(ShowWordsHeaderKey);

    SetWords();
    SetPrivateKey();
    if (auto* group = screen->WordsExistGroup()) group->SetActive(HasWords());
    if (HasWords()) screen->wordsPanel()->SetWords(*_words, false);
    if (auto* field = screen->PrivateKeyInput()) field->SetText(_decriptedPrivateKey);
    if (auto* field = screen->WalletInput())
        field->SetText(AccountPrefsManager::WalletAddress().value_or(""));

    auto* back = WordsStateButtons::Take("BackButton", _back);
    auto* next = WordsStateButtons::Take("NextButton", _next);
    _backButton = back;
    _nextButton = next;
    next->SetInteractable(true);
    uiElements = {Engine::Ref<Core::UI::UIElement>(screen), Engine::Ref<Core::UI::UIElement>(back),
                  Engine::Ref<Core::UI::UIElement>(next)};
    OpenPanels();
}

Tasks::Task<void> ShowWordsState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;

    WordsStateButtons::Release(_nextButton, _next);
    WordsStateButtons::Release(_backButton, _back);
    if (auto* screen = _showWordsScreen.Get()) {
        if (auto* panel = screen->wordsPanel()) panel->ClearKeywords();
        // The key stays in no field once the screen is left.
        if (auto* field = screen->PrivateKeyInput()) field->SetText(std::string());
    }
    ClosePanels();
}

void ShowWordsState::SetWords() {
    const auto account = Core::App::RequireAccountManager();
    const auto pin = account->TempPin();
    std::string decrypted;
    if (pin && account->TryDecryptWordsFromPin(*pin, decrypted)) {
        _decriptedWords = std::move(decrypted);
        _words = SplitWords(_decriptedWords);
    }
}

void ShowWordsState::SetPrivateKey() {
    const auto account = Core::App::RequireAccountManager();
    const auto pin = account->TempPin();
    std::string decrypted;
    if (pin && account->TryDecryptPrivateKeyFromPin(*pin, decrypted) && !decrypted.empty()) {
        _decriptedPrivateKey = std::move(decrypted);
        return;
    }
    AuthenticateData::WalletAccount derived;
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
