#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Flow/UIState.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Meta/AccountManager/UIComponents/ConfirmWords.h"
#include "UI/UIElements/Widgets.h"

namespace Meta::AccountManager::UIFlow::States {

// The recovery-phrase confirmation on "ConfirmWordsScreen": three asked positions to fill from the
// shuffled pool; Next is interactable exactly when the last drop left all three correct, and requests
// "OnCompleted"; Back requests "OnReturned". Without a phrase of at least three words the state shows the
// error popup ("InfoPopup") and requests "OnReturned". Nothing is done on entry or exit once the token is
// cancelled. Main thread; App::UIManager() and App::AccountManager() must exist on entry.
class ConfirmWordsState : public Core::Flow::UIState {
public:
    static constexpr const char* ConfirmWordsHeaderKey = "account/confirm_words_title";
    static constexpr const char* ErrorTitleKey = "account/confirm_words_error_title";
    static constexpr const char* ErrorTextKey = "account/confirm_words_error_text";
    static constexpr const char* ErrorButtonKey = "account/confirm_words_error_button";

    ConfirmWordsState();
    ~ConfirmWordsState() override;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
    // The saved phrase, decrypted with the login flow's PIN; while none is saved under it, the login
    // flow's new phrase; none when there is neither.
    std::optional<std::vector<std::string>> GetWords() const;
    void OnCorrectChanged(bool value);
    void ConfirmWords();
    void Back();

    const UIComponents::ConfirmWordsController* Controller() const { return _confirmWordsController.get(); }

private:
    Engine::Ref<UIComponents::ConfirmWordsScreen> _confirmWordsScreen;
    std::unique_ptr<UIComponents::ConfirmWordsController> _confirmWordsController;
    Engine::Ref<::UI::UIElements::BaseUIButton> _backButton;
    Engine::Ref<::UI::UIElements::BaseUIButton> _nextButton;
    Engine::Subscription _correctChanged;
    Engine::Action<> _next;
    Engine::Action<> _back;
};

}  // namespace Meta::AccountManager::UIFlow::States
