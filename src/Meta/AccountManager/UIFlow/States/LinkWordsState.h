#pragma once

#include <string>

#include "Core/Flow/UIState.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Meta/AccountManager/UIComponents/ImportWordsScreen.h"
#include "Meta/AccountManager/UIFlow/States/ImportDependencies.h"
#include "UI/UIElements/Widgets.h"

namespace Meta::AccountManager::UIFlow::States {

// The recovery phrase import: opens "ImportWordsScreen" with the shared "BackButton" and "NextButton".
// Next and the screen's submit are interactable exactly while every cell holds a word of the list; the
// error state shows while a cell holds another text. A phrase whose checksum holds becomes the login's
// temporary phrase and requests "OnCompleted"; another shows the incorrect-words toast. Back requests
// "OnImportMethodsSelected"; the no-words popup plays as a guest ("OnGuestAccount"). Nothing is done on
// entry or exit once the token is cancelled. Main thread; App::UIManager() and App::AccountManager() must
// exist on entry.
class LinkWordsState : public Core::Flow::UIState {
public:
    // services: the analytics the guest choice is reported to (the login flow's registry gives App's).
    explicit LinkWordsState(ImportDependencies services);

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;

    static std::string text_toast_incorrect_words();

    void ValidateInput();
    void CreateWords();
    void Back();
    void ShowNoWordsPopup();
    void OnPlayAsGuest();

protected:
    Engine::Ref<UIComponents::ImportWordsScreen> importWordsScreen;
    Engine::Ref<::UI::UIElements::BaseUIButton> backButton;
    Engine::Ref<::UI::UIElements::BaseUIButton> nextButton;

private:
    void SetButtonsInteractable(bool interactable);

    ImportDependencies _services;
    Engine::Subscription _inputChanged;
    Engine::Action<> _create{[this] { CreateWords(); }};
    Engine::Action<> _back{[this] { Back(); }};
    Engine::Action<> _noWords{[this] { ShowNoWordsPopup(); }};
};

}  // namespace Meta::AccountManager::UIFlow::States
