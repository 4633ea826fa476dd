/*
 * Takes a recovery phrase from the word cells to the account manager in two stages. While the user
 * types, ValidateInput looks at the cells and sets the buttons and the error message; on a click,
 * CreateWords tests the checksum of the whole phrase, stores it and requests the transition.
 * OnEnter hooks both paths and OnExit unhooks them with the same action members, then closes the
 * panels.
 */
#include "Meta/AccountManager/UIFlow/States/LinkWordsState.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIComponents/NoSecretPopups.h"
#include "Meta/AccountManager/UIComponents/QRImport.h"
#include "Meta/AccountManager/UIFlow/AccountFlowTransitionNames.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

LinkWordsState::LinkWordsState(ImportDependencies services) : _services(std::move(services)) {}

using ::UI::UIElements::BaseUIButton;
using UIComponents::ImportWordsScreen;

// Gives the translated text of the term that CreateWords hands to ShowToast untranslated.
std::string LinkWordsState::text_toast_incorrect_words() {
    return UIComponents::QRImport::Translation("account/toast_incorrect_words");
}

Tasks::Task<void> LinkWordsState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    auto ui = Core::App::RequireUIManager();
    auto* screen = ui->GetUiElement<ImportWordsScreen>(ImportWordsScreen::ScreenId, true, nullptr, -1);
    // Checked before any member is set or listener hooked, so a failed entry leaves nothing to
    // undo here.
    if (screen == nullptr) throw std::logic_error("LinkWordsState has no ImportWordsScreen");
    auto* back = ui->GetUiElement<BaseUIButton>("BackButton", true, nullptr, -1);
    auto* next = ui->GetUiElement<BaseUIButton>("NextButton", true, nullptr, -1);
    importWordsScreen = screen;
    backButton = back;
    nextButton = next;
    uiElements = {Engine::Ref<Core::UI::UIElement>(screen), Engine::Ref<Core::UI::UIElement>(back),
                  Engine::Ref<Core::UI::UIElement>(next)};

    _inputChanged = screen->OnInputChanged.Subscribe([this] { ValidateInput(); });
    if (auto* button = screen->NoWordsButton()) button->OnClick().AddListener(_noWords);
    if (auto* button = screen->SubmitButton()) button->OnClick().AddListener(_create);
    if (auto* button = next != nullptr ? next->Button() : nullptr) button->OnClick().AddListener(_create);
    if (auto* button = back != nullptr ? back->Button() : nullptr) button->OnClick().AddListener(_back);
    OpenPanels();
    // Brings the buttons and the error message in line with the cells before the first change
    // event arrives.
    ValidateInput();
}

Tasks::Task<void> LinkWordsState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;

    SetButtonsInteractable(false);
    // Unsubscribed before ClearKeywords below, so a change event raised by the clearing cannot run
    // ValidateInput and alter the buttons during the exit.
    _inputChanged.Unsubscribe();
    if (auto* screen = importWordsScreen.Get()) {
        // Empties the cells, so the phrase does not stay on the screen element after the state is
        // left.
        if (auto* panel = screen->WordsPanel()) panel->ClearKeywords();
        if (auto* button = screen->NoWordsButton()) button->OnClick().RemoveListener(_noWords);
        if (auto* button = screen->SubmitButton()) button->OnClick().RemoveListener(_create);
    }
    if (auto* next = nextButton.Get())
        if (auto* button = next->Button()) button->OnClick().RemoveListener(_create);
    if (auto* back = backButton.Get())
        if (auto* button = back->Button()) button->OnClick().RemoveListener(_back);
    ClosePanels();
}

void LinkWordsState::SetButtonsInteractable(bool interactable) {
    if (auto* next = nextButton.Get()) next->SetInteractable(interactable);
    if (auto* screen = importWordsScreen.Get())
        if (auto* submit = screen->SubmitButton()) submit->SetInteractable(interactable);
}

// Valid and error are separate answers, not opposites. With three listed words typed and the other
// cells empty, both are false: the buttons stay disabled, yet no error is shown.
void LinkWordsState::ValidateInput() {
    auto* screen = importWordsScreen.Get();
    if (screen == nullptr) return;
    auto* panel = screen->WordsPanel();
    // A missing panel counts as neither valid nor in error, so the buttons are disabled and the
    // no-error state shows.
    const bool valid = panel != nullptr && panel->isValidKeywords();
    SetButtonsInteractable(valid);
    const bool error = panel != nullptr && panel->isErrorInKeywords();
    // The two objects get opposite values, so one message state replaces the other.
    if (auto* state = screen->ErrorMessageState()) state->SetActive(error);
    if (auto* state = screen->NoErrorMessageState()) state->SetActive(!error);
}

void LinkWordsState::CreateWords() {
    auto* screen = importWordsScreen.Get();
    auto* panel = screen != nullptr ? screen->WordsPanel() : nullptr;
    if (panel == nullptr) return;
    auto words = panel->GetWords();
    // The cells only prove that the words are in the list; listed words in the wrong order can
    // enable the buttons and still fail here. The cells are left as they are, so the user can
    // correct them.
    if (!AccountManager::IsValidChecksum(words)) {
        UIComponents::QRImport::ShowToast("account/toast_incorrect_words");
        return;
    }
    // The phrase is moved out, so words must not be read after this call.
    Core::App::RequireAccountManager()->SetTempWords(std::move(words));
    RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
}

void LinkWordsState::Back() {
    RequestTransition(AccountFlowTransitionNames::OnImportMethodsSelected);
}

void LinkWordsState::ShowNoWordsPopup() {
    using UIComponents::DontHaveSecretWordsPopupView;
    using UIComponents::DontHaveSecretWordsPopupViewModel;
    // The guest callback uses this state directly, so the state must still exist when the popup's
    // button is clicked.
    auto model = std::make_shared<DontHaveSecretWordsPopupViewModel>(nullptr, [this] { OnPlayAsGuest(); });
    Core::App::RequireUIManager()->ViewShow<DontHaveSecretWordsPopupView, DontHaveSecretWordsPopupViewModel>(
        DontHaveSecretWordsPopupViewModel::ViewId, std::move(model));
}

void LinkWordsState::OnPlayAsGuest() {
    _services.FireLoginMethod("guest");
    RequestTransition(AccountFlowTransitionNames::OnGuestAccount);
}

}  // namespace Meta::AccountManager::UIFlow::States
