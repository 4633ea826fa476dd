#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Core/Flow/UIState.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Meta/AccountManager/UIComponents/WordsScreens.h"
#include "UI/UIElements/Widgets.h"

namespace Meta::AccountManager::UIFlow::States {

// The backup of the saved account on "ShowWordsScreen": the phrase (decrypted with the login flow's PIN;
// its group hidden when there is none), the private key (decrypted, or derived from the phrase) and the
// wallet address. Next requests "OnShownWords" when a phrase is shown, else "OnShownPrivateKey"; Back
// requests "OnReturned". Nothing is done on entry or exit once the token is cancelled. Main thread;
// App::UIManager() and App::AccountManager() must exist on entry.
class ShowWordsState : public Core::Flow::UIState {
public:
    static constexpr const char* ShowWordsHeaderKey = "account/secret_words_backup";

    ShowWordsState();
    ~ShowWordsState() override;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
    void SetWords();
    void SetPrivateKey();
    void Next();
    void Back();

private:
    bool HasWords() const { return _words.has_value() && !_words->empty(); }

    std::string _decriptedWords;
    // The phrase split at spaces; none until a phrase was decrypted.
    std::optional<std::vector<std::string>> _words;
    std::string _decriptedPrivateKey;
    Engine::Ref<UIComponents::ShowWordsScreen> _showWordsScreen;
    Engine::Ref<::UI::UIElements::BaseUIButton> _backButton;
    Engine::Ref<::UI::UIElements::BaseUIButton> _nextButton;
    Engine::Action<> _next;
    Engine::Action<> _back;
};

}  // namespace Meta::AccountManager::UIFlow::States
