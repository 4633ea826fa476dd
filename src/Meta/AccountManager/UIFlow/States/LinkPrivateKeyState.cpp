/*
 * Carries a private key from the input field to the account manager. OnEnter resolves the screen
 * and the two shared buttons, keeps them as refs and hooks the listeners; OnExit takes the same
 * action members off again. While the state is open, an input change goes to ActivateSubmitButton,
 * and a click on submit or Next goes to SubmitPrivateKey, which validates the text, stores it and
 * requests the transition. The handlers reach the screen through its ref and do nothing once it is
 * gone.
 */
#include "Meta/AccountManager/UIFlow/States/LinkPrivateKeyState.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIComponents/NoSecretPopups.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

LinkPrivateKeyState::LinkPrivateKeyState(ImportDependencies services) : _services(std::move(services)) {}

using ::UI::UIElements::BaseUIButton;
using UIComponents::ImportPrivateKeyScreen;

Tasks::Task<void> LinkPrivateKeyState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    // The token can be cancelled while the base entry is awaited, so it is read again here;
    // leaving now means that no listener is hooked and no panel is opened.
    if (token.IsCancellationRequested()) co_return;

    auto ui = Core::App::RequireUIManager();
    auto* screen =
        ui->GetUiElement<ImportPrivateKeyScreen>(ImportPrivateKeyScreen::ScreenId, true, nullptr, -1);
    // Only the screen is mandatory. A null back or next button is accepted, and its listener is
    // then left out below.
    if (screen == nullptr) throw std::logic_error("LinkPrivateKeyState has no ImportPrivateKeyScreen");
    auto* back = ui->GetUiElement<BaseUIButton>("BackButton", true, nullptr, -1);
    auto* next = ui->GetUiElement<BaseUIButton>("NextButton", true, nullptr, -1);
    importPrivateKeyScreen = screen;
    backButton = back;
    nextButton = next;
    uiElements = {Engine::Ref<Core::UI::UIElement>(screen), Engine::Ref<Core::UI::UIElement>(back),
                  Engine::Ref<Core::UI::UIElement>(next)};

    _inputChanged = screen->OnInputChanged.Subscribe([this] { ActivateSubmitButton(); });
    if (auto* button = screen->NoKeyButton()) button->OnClick().AddListener(_noKey);
    if (auto* button = screen->WordsButton()) button->OnClick().AddListener(_words);
    // The same action sits on the screen's submit and on Next, so OnExit has to remove it from
    // both.
    if (auto* button = screen->SubmitButton()) button->OnClick().AddListener(_submit);
    if (auto* button = next != nullptr ? next->Button() : nullptr) button->OnClick().AddListener(_submit);
    if (auto* button = back != nullptr ? back->Button() : nullptr) button->OnClick().AddListener(_back);
    OpenPanels();
    // No change event has fired yet, so this sets the first state by hand from whatever the field
    // already holds, and hides an error line left from before.
    ActivateSubmitButton();
}

Tasks::Task<void> LinkPrivateKeyState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;

    SetButtonsInteractable(false);
    _inputChanged.Unsubscribe();
    if (auto* screen = importPrivateKeyScreen.Get()) {
        if (auto* button = screen->NoKeyButton()) button->OnClick().RemoveListener(_noKey);
        if (auto* button = screen->WordsButton()) button->OnClick().RemoveListener(_words);
        if (auto* button = screen->SubmitButton()) button->OnClick().RemoveListener(_submit);
    }
    // Next and Back are shared with other states; a listener left on them would run this state's
    // handlers from another screen.
    if (auto* next = nextButton.Get())
        if (auto* button = next->Button()) button->OnClick().RemoveListener(_submit);
    if (auto* back = backButton.Get())
        if (auto* button = back->Button()) button->OnClick().RemoveListener(_back);
    ClosePanels();
}

void LinkPrivateKeyState::SetButtonsInteractable(bool interactable) {
    if (auto* next = nextButton.Get()) next->SetInteractable(interactable);
    if (auto* screen = importPrivateKeyScreen.Get())
        if (auto* submit = screen->SubmitButton()) submit->SetInteractable(interactable);
}

void LinkPrivateKeyState::ActivateSubmitButton() {
    auto* screen = importPrivateKeyScreen.Get();
    if (screen == nullptr) return;
    // Any text enables the buttons, even "abc"; whether it is a usable key is decided only on
    // submit.
    SetButtonsInteractable(!screen->inputKey().empty());
    screen->SetErrorVisible(false);
}

void LinkPrivateKeyState::SubmitPrivateKey() {
    auto* screen = importPrivateKeyScreen.Get();
    if (screen == nullptr) return;
    // Works on a copy, so the text that is stored is the text that was checked.
    const std::string key = screen->inputKey();
    const bool valid = AccountManager::IsValidPrivateKey(key);
    // A rejected key keeps the error line up until the next edit, when ActivateSubmitButton hides
    // it.
    screen->SetErrorVisible(!valid);
    if (!valid) return;
    // Stored before the transition is requested, so the key is already in place when the flow
    // moves on.
    Core::App::RequireAccountManager()->SetTempPrivateKey(key);
    RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
}

void LinkPrivateKeyState::Back() {
    RequestTransition(AccountFlowTransitionNames::OnImportMethodsSelected);
}

void LinkPrivateKeyState::ImportWords() {
    RequestTransition(AccountFlowTransitionNames::OnImportWordsSelected);
}

void LinkPrivateKeyState::ShowNoPrivateKeyPopup() {
    using UIComponents::DontHavePrivateKeyPopupView;
    using UIComponents::DontHavePrivateKeyPopupViewModel;
    // The callback holds a plain this, so the state has to exist for as long as the popup can call
    // it.
    auto model = std::make_shared<DontHavePrivateKeyPopupViewModel>(nullptr, [this] { OnPlayAsGuest(); });
    Core::App::RequireUIManager()->ViewShow<DontHavePrivateKeyPopupView, DontHavePrivateKeyPopupViewModel>(
        DontHavePrivateKeyPopupViewModel::ViewId, std::move(model));
}

void LinkPrivateKeyState::OnPlayAsGuest() {
    _services.FireLoginMethod("guest");
    RequestTransition(AccountFlowTransitionNames::OnGuestAccount);
}

}  // namespace Meta::AccountManager::UIFlow::States
