#pragma once

// The shared "BackButton" and "NextButton" of the phrase states. Main thread.

#include <string>

#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "UI/UIElements/Widgets.h"

namespace Meta::AccountManager::UIFlow::States::WordsStateButtons {

// The button element of id (made when missing) with action on its click.
::UI::UIElements::BaseUIButton* Take(const std::string& id, const Engine::Action<>& action);
void Release(const Engine::Ref<::UI::UIElements::BaseUIButton>& button, const Engine::Action<>& action);

}  // namespace Meta::AccountManager::UIFlow::States::WordsStateButtons
