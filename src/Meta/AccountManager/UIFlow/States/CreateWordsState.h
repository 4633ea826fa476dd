#pragma once

#include <string>

#include "Core/Flow/UIState.h"
#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "Meta/AccountManager/UIComponents/WordsScreens.h"
#include "UI/UIElements/Widgets.h"

namespace Meta::AccountManager::UIFlow::States {

// Shows the login flow's new phrase read-only on "CreateWordsScreen" so that the player can write it
// down: Next requests "OnCompleted", Back "OnReturned". Nothing is done on entry or exit once the token is
// cancelled. Main thread; App::UIManager() and App::AccountManager() must exist on entry.
class CreateWordsState : public Core::Flow::UIState {
public:
    static constexpr const char* ShowWordsHeaderKey = "account/secret_words_create";

    CreateWordsState();
    ~CreateWordsState() override;

    Tasks::Task<void> OnEnter(Tasks::CancellationToken token) override;
    Tasks::Task<void> OnExit(Tasks::CancellationToken token) override;
    void CreateWords();
    void Back();

private:
    Engine::Ref<UIComponents::CreateWordsScreen> createdWordsScreen;
    Engine::Ref<::UI::UIElements::BaseUIButton> backButton;
    Engine::Ref<::UI::UIElements::BaseUIButton> nextButton;
    Engine::Action<> _next;
    Engine::Action<> _back;
};

}  // namespace Meta::AccountManager::UIFlow::States
