/*
 * Carries typed text from the keypad to a flow transition. Entry subscribes to the keypad's model,
 * each change goes through OnInputChanged to ValidateInputAsync, and a full text reaches Confirm.
 * Validation, confirming and going back are virtual, so a derived state can replace one step and
 * keep the wiring. Exit takes off the listeners that entry put on.
 */
#include "Meta/AccountManager/UIFlow/States/BaseValidatedInputState.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

namespace {

// AccountManager's PinDigitsCount.
constexpr std::size_t PinDigitsCount = 4;

}  // namespace

// The action calls the virtual Back, so a derived override is what the button runs. It is a member
// because OnExit must remove the same action that OnEnter added.
BaseValidatedInputState::BaseValidatedInputState() : _back([this] { Back(); }) {}

BaseValidatedInputState::~BaseValidatedInputState() = default;

Tasks::Task<void> BaseValidatedInputState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    auto ui = Core::App::RequireUIManager();
    auto* screen = ui->GetUiElement<UIComponents::PinInputScreen>(UIComponents::PinInputScreen::ScreenId,
                                                                  true, nullptr, -1);
    if (screen == nullptr) throw std::logic_error("BaseValidatedInputState has no PinInputScreen");
    pinInputScreen = screen;
    // The handler captures a bare this, so the subscription must not outlive the state.
    _pinChanged = screen->PinModel().OnValueChanged.Subscribe(
        [this](const std::string& input) { OnInputChanged(input); });
    uiElements = {Engine::Ref<Core::UI::UIElement>(screen)};
    if (useBackButton) {
        auto* button = ui->GetUiElement<::UI::UIElements::BaseUIButton>("BackButton", true, nullptr, -1);
        backButton = button;
        if (auto* engineButton = button->Button()) engineButton->OnClick().AddListener(_back);
        uiElements.emplace_back(button);
    }
    screen->SetForgotPinPanelActive(showForgotPinPanel);
    OpenPanels();
}

Tasks::Task<void> BaseValidatedInputState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;

    _pinChanged.Unsubscribe();
    if (useBackButton) {
        if (auto* button = backButton.Get()) {
            if (auto* engineButton = button->Button()) engineButton->OnClick().RemoveListener(_back);
        }
    }
    ClosePanels();
}

void BaseValidatedInputState::OnInputChanged(const std::string& input) {
    // An event handler cannot await, so the validation runs detached.
    ValidateInputAsync(input).Forget();
}

// The text is taken by value: a suspended validation needs its own copy once the event's reference
// has ended.
Tasks::Task<void> BaseValidatedInputState::ValidateInputAsync(std::string input) {
    // Only the length is tested: "123" is ignored and "1234" confirms.
    if (!input.empty() && input.size() == PinDigitsCount) {
        auto confirm = Confirm();
        co_await std::move(confirm);
    }
}

Tasks::Task<void> BaseValidatedInputState::Confirm() {
    RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
    co_return;
}

void BaseValidatedInputState::Back() {
    RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
}

}  // namespace Meta::AccountManager::UIFlow::States
