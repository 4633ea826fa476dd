#pragma once

#include <memory>
#include <string>

#include "Core/Flow/UIState.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Meta/AccountManager/UIComponents/PinInputScreen.h"
#include "UI/UIElements/Widgets.h"

namespace Meta::AccountManager::UIFlow::States {

// Base of the four-digit PIN states: on entry it opens the "PinInputScreen" keypad (and the shared
// "BackButton" when useBackButton is set) and validates the typed text on every change; four characters
// confirm, which requests "OnCompleted"; Back requests "OnReturned". Derived states set useBackButton and
// showForgotPinPanel before entry. Nothing is done on entry or exit once the token is cancelled. Main
// thread; the screens come from App::UIManager(), which must exist on entry.
class BaseValidatedInputState : public Core::Flow::UIState {
public:
    BaseValidatedInputState();
    ~BaseValidatedInputState() override;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
    // Confirms a text of exactly four characters; any other text does nothing.
    virtual Tasks::Task<void> ValidateInputAsync(std::string input);
    // Requests "OnCompleted".
    virtual Tasks::Task<void> Confirm();
    // Requests "OnReturned".
    virtual void Back();

    bool UseBackButton() const { return useBackButton; }
    bool ShowForgotPinPanel() const { return showForgotPinPanel; }

protected:
    Engine::Ref<UIComponents::PinInputScreen> pinInputScreen;
    Engine::Ref<::UI::UIElements::BaseUIButton> backButton;
    bool useBackButton = true;
    bool showForgotPinPanel = false;

    // Expires when the state goes: a wait of a derived state checks it before it touches the state.
    std::weak_ptr<void> LifeToken() const { return _life; }

private:
    std::shared_ptr<int> _life = std::make_shared<int>(0);
    void OnInputChanged(const std::string& input);

    Engine::Subscription _pinChanged;
    Engine::Action<> _back;
};

}  // namespace Meta::AccountManager::UIFlow::States
