/*
 * Shows the account manager's temporary words on a screen and turns the screen's two buttons into
 * transition requests. Entry finds the screen, takes the buttons with the stored listeners, fills
 * the panel and opens the panels last. Exit gives the same listeners back, clears the panel and
 * closes the panels. The words are read once, on entry, so they must be stored before this state
 * is entered.
 */
#include "Meta/AccountManager/UIFlow/States/CreateWordsState.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/Flow/BaseFlow.h"
#include "Meta/AccountManager/AccountManager.h"
#include "Meta/AccountManager/UIFlow/States/PhraseStateSupport.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States {

// Both actions are members because the button must be released with the same action that it was
// taken with.
CreateWordsState::CreateWordsState() : _next([this] { CreateWords(); }), _back([this] { Back(); }) {}

CreateWordsState::~CreateWordsState() = default;

Tasks::Task<void> CreateWordsState::OnEnter(Tasks::CancellationToken token) {
    auto baseEnter = UIState::OnEnter(token);
    co_await std::move(baseEnter);
    if (token.IsCancellationRequested()) co_return;

    auto ui = Core::App::RequireUIManager();
    auto* screen = ui->GetUiElement<UIComponents::CreateWordsScreen>(
        UIComponents::CreateWordsScreen::ScreenId, true, nullptr, -1);
    // Checked before a button is taken, so this throw leaves no listener attached.
    if (screen == nullptr || screen->wordsPanel() == nullptr)
        throw std::logic_error("CreateWordsState has no CreateWordsScreen");
    createdWordsScreen = screen;
    if (auto* header = screen->wordsPanel()->headerLocalize()) header->SetTerm(ShowWordsHeaderKey);
    auto* back = PhraseStateSupport::TakeButton("BackButton", _back);
    auto* next = PhraseStateSupport::TakeButton("NextButton", _next);
    backButton = back;
    nextButton = next;
    uiElements = {Engine::Ref<Core::UI::UIElement>(screen), Engine::Ref<Core::UI::UIElement>(back),
                  Engine::Ref<Core::UI::UIElement>(next)};
    screen->wordsPanel()->SetWords(Core::App::RequireAccountManager()->TempWords(), false);
    next->SetInteractable(true);
    OpenPanels();
}

Tasks::Task<void> CreateWordsState::OnExit(Tasks::CancellationToken token) {
    auto baseExit = UIState::OnExit(token);
    co_await std::move(baseExit);
    if (token.IsCancellationRequested()) co_return;

    PhraseStateSupport::ReleaseButton(nextButton, _next);
    PhraseStateSupport::ReleaseButton(backButton, _back);
    // The screen may be gone by the time of the exit, so the reference is resolved again and
    // tested.
    if (auto* screen = createdWordsScreen.Get())
        if (auto* panel = screen->wordsPanel()) panel->ClearKeywords();
    ClosePanels();
}

void CreateWordsState::CreateWords() {
    RequestTransition(Core::Flow::BaseFlow::OnCompletedStateKey);
}

void CreateWordsState::Back() {
    RequestTransition(Core::Flow::BaseFlow::ReturnToPreviousStateKey);
}

}  // namespace Meta::AccountManager::UIFlow::States
