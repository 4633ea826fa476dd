#pragma once

// What the recovery-phrase states share: the "BackButton" and "NextButton" elements and the saved phrase.
// Main thread.

#include <optional>
#include <string>
#include <vector>

#include "Engine/ActionEvent.h"
#include "Engine/Ref.h"
#include "UI/UIElements/Widgets.h"

namespace Meta::AccountManager::UIFlow::States::PhraseStateSupport {

// The button element of id (made when missing) with action on its click.
::UI::UIElements::BaseUIButton* TakeButton(const std::string& id, const Engine::Action<>& action);
void ReleaseButton(const Engine::Ref<::UI::UIElements::BaseUIButton>& button, const Engine::Action<>& action);

// The saved phrase decrypted with the login flow's PIN (AccountManager::TempPin); none without a PIN or
// when it does not open.
std::optional<std::string> DecryptSavedPhrase();
// The phrase split at each space, empty pieces kept.
std::vector<std::string> SplitWords(const std::string& phrase);

}  // namespace Meta::AccountManager::UIFlow::States::PhraseStateSupport
