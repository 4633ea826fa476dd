#pragma once

#include "Core/Flow/UIState.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"
#include "Meta/AccountManager/UIFlow/States/ImportDependencies.h"
#include "UI/UIElements/Widgets.h"

namespace Meta::AccountManager::UIFlow::States {

// The private-key import: opens "ImportPrivateKeyScreen" with the shared "BackButton" and "NextButton".
// Next and the screen's submit are interactable exactly while the input is not empty; submitting a key
// that makes an account stores it as the login's temporary key and requests "OnCompleted", any other shows
// the screen's error line. Back requests "OnImportMethodsSelected", the screen's words button
// "OnImportWordsSelected" (a recovery phrase instead); the no-key popup's create button plays
// as a guest ("OnGuestAccount"). Nothing is done on entry or exit once the token is cancelled. Main thread;
// App::UIManager() and App::AccountManager() must exist on entry.
class LinkPrivateKeyState : public Core::Flow::UIState {
public:
    // services: the analytics the guest choice is reported to (the login flow's registry gives App's).
    explicit LinkPrivateKeyState(ImportDependencies services);

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    void ActivateSubmitButton();
    void SubmitPrivateKey();
    void Back();
    void ShowNoPrivateKeyPopup();
    void ImportWords();
    void OnPlayAsGuest();

protected:
    Engine::Ref<UIComponents::ImportPrivateKeyScreen> importPrivateKeyScreen;
    Engine::Ref<::UI::UIElements::BaseUIButton> backButton;
    Engine::Ref<::UI::UIElements::BaseUIButton> nextButton;

private:
    void SetButtonsInteractable(bool interactable);

    ImportDependencies _services;
    Engine::Subscription _inputChanged;
    Engine::Action<> _submit{[this] { SubmitPrivateKey(); }};
    Engine::Action<> _back{[this] { Back(); }};
    Engine::Action<> _noKey{[this] { ShowNoPrivateKeyPopup(); }};
    Engine::Action<> _words{[this] { ImportWords(); }};
};

}  // namespace Meta::AccountManager::UIFlow::States
