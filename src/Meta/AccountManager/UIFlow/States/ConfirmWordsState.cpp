/*
 * Connects the phrase, the controller that judges the answers and the screen that shows them.
 * Entry finds the words first, then subscribes to the controller, takes the shared buttons and
 * only then fills the screen. From there the controller's OnCorrectChanged event drives the Next
 * button. Exit undoes this wiring and drops the controller.
 */
#include "Meta/AccountManager/UIFlow/States/ConfirmWordsState.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIFlow/States/PhraseStateSupport.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

ConfirmWordsState::ConfirmWordsState() : _next([this] { ConfirmWords(); }), _back([this] { Back(); }) {}

ConfirmWordsState::~ConfirmWordsState() = default;

Tasks::Task<void> ConfirmWordsState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    auto ui = Core::App::RequireUIManager();
    // The words are checked before anything is wired, so the error path leaves no subscription,
    // button or controller behind.
    const auto words = GetWords();
    if (!words ||
        words->size() < static_cast<std::size_t>(UIComponents::ConfirmWordsController::SlotsCount)) {
        // Nothing to confirm: say so and go back rather than leave a screen that cannot be completed.
        using ::UI::UIElements::Popups::InfoPopupView;
        using ::UI::UIElements::Popups::InfoPopupViewModel;
        ui->ViewShow<InfoPopupView, InfoPopupViewModel>(
            "InfoPopup",
            std::make_shared<InfoPopupViewModel>(ErrorTitleKey, ErrorTextKey, nullptr, ErrorButtonKey,
                                                 ::UI::UIElements::PopupHeaderIconType::Info));
        // Going back is requested without waiting for the popup to be closed.
        RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
        co_return;
    }

    auto* screen = ui->GetUiElement<UIComponents::ConfirmWordsScreen>(
        UIComponents::ConfirmWordsScreen::ScreenId, true, nullptr, -1);
    if (screen == nullptr) throw std::logic_error("ConfirmWordsState has no ConfirmWordsScreen");
    _confirmWordsScreen = screen;
    if (auto* header = screen->HeaderLocalize()) header->SetTerm(ConfirmWordsHeaderKey);

    _confirmWordsController = std::make_unique<UIComponents::ConfirmWordsController>();
    // Subscribed before the controller is initialized, so a change reported during the setup would
    // not be missed.
    _correctChanged =
        _confirmWordsController->OnCorrectChanged.Subscribe([this](bool value) { OnCorrectChanged(value); });

    // Each button is paired with a member action, since OnExit must release it with the same one.
    auto* back = PhraseStateSupport::TakeButton("BackButton", _back);
    auto* next = PhraseStateSupport::TakeButton("NextButton", _next);
    _backButton = back;
    _nextButton = next;
    // Next starts disabled and stays so until OnCorrectChanged brings true.
    next->SetInteractable(false);
    uiElements = {Engine::Ref<Core::UI::UIElement>(screen), Engine::Ref<Core::UI::UIElement>(back),
                  Engine::Ref<Core::UI::UIElement>(next)};
    // The controller prepares the exercise from the words, and its result is what the screen
    // displays.
    screen->Initialize(_confirmWordsController->Initialize(*words));
    OpenPanels();
}

Tasks::Task<void> ConfirmWordsState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;

    // The buttons and the subscription are released before the controller is destroyed. The null
    // checks matter after the error path of OnEnter, where neither controller nor screen was set.
    PhraseStateSupport::ReleaseButton(_nextButton, _next);
    PhraseStateSupport::ReleaseButton(_backButton, _back);
    _correctChanged.Unsubscribe();
    if (_confirmWordsController) _confirmWordsController->Deinitialize();
    _confirmWordsController.reset();
    if (auto* screen = _confirmWordsScreen.Get()) screen->Deinitialize();
    ClosePanels();
    // Emptied only after ClosePanels, so the elements are still listed while the panels close.
    uiElements.clear();
}

std::optional<std::vector<std::string>> ConfirmWordsState::GetWords() const {
    // The saved phrase takes precedence: the temporary words are consulted only when decryption
    // yields nothing.
    if (const auto decrypted = PhraseStateSupport::DecryptSavedPhrase())
        return PhraseStateSupport::SplitWords(*decrypted);
    const auto account = Core::App::RequireAccountManager();
    // A new account is confirmed before its PIN exists and anything is saved.
    if (!account->TempWords().empty()) return account->TempWords();
    return std::nullopt;
}

void ConfirmWordsState::OnCorrectChanged(bool value) {
    // The reference is looked up on each change, and a button that is gone is skipped.
    if (auto* next = _nextButton.Get()) next->SetInteractable(value);
}

void ConfirmWordsState::ConfirmWords() {
    RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
}

void ConfirmWordsState::Back() {
    RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
}

}  // namespace Meta::AccountManager::UIFlow::States
