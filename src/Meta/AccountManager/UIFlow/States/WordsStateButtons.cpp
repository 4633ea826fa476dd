/*
 * Fetches a button element by id and hooks an action to its click, and unhooks that action again
 * when the caller lets go.
 */
#include "Meta/AccountManager/UIFlow/States/WordsStateButtons.h"

#include "Core/App.h"
#include "UI/uGUIManager/UIManager.h"

namespace Meta::AccountManager::UIFlow::States::WordsStateButtons {

::UI::UIElements::BaseUIButton* Take(const std::string& id, const Engine::Action<>& action) {
    auto* button =
        Core::App::RequireUIManager()->GetUiElement<::UI::UIElements::BaseUIButton>(id, true, nullptr, -1);
    if (auto* engineButton = button->Button()) engineButton->OnClick().AddListener(action);
    return button;
}

void Release(const Engine::Ref<::UI::UIElements::BaseUIButton>& button, const Engine::Action<>& action) {
    // An element that is gone, or has no engine button, has nothing to unhook and is passed over.
    if (auto* live = button.Get())
        if (auto* engineButton = live->Button()) engineButton->OnClick().RemoveListener(action);
}

}  // namespace Meta::AccountManager::UIFlow::States::WordsStateButtons
