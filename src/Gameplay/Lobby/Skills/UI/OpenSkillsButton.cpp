/*
 * Opens the skills popup when pressed and shows or hides its object by the skills manager's
 * answer. While enabled it listens to the completed locations and the dialogs' global variables,
 * and each event leads back to the same refresh.
 */
#include "Gameplay/Lobby/Skills/UI/OpenSkillsButton.h"

#include <cstddef>
#include <string>

#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Player/PlayerInfo.h"

namespace Gameplay::Lobby::Skills::UI {

void OpenSkillsButton::Execute() {
    if (auto manager = GameplayFlow::TryGameplayService<ISkillsManager>()) manager->OpenSkillsPopupView();
}

void OpenSkillsButton::OnEnable() {
    ActionButton::OnEnable();
    // Catches up with changes made while the button was disabled and not subscribed.
    RefreshUI();
    if (auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>())
        _completeLocations = player->CompleteLocations.OnCollectionChanged.Subscribe(
            [this](Player::CollectionChangeAction, std::size_t) { RefreshUI(); });
    if (auto dialogs = GameplayFlow::TryGameplayService<Location::Dialog::IDialogManager>())
        _globalVariables =
            dialogs->OnGlobalVariableChanged.Subscribe([this](const std::string&, int) { RefreshUI(); });
}

void OpenSkillsButton::OnDisable() {
    ActionButton::OnDisable();
    // The subscriptions release themselves even after the gameplay services have gone.
    _completeLocations.Unsubscribe();
    // Both callbacks hold a plain this, so they must not outlive the enabled state.
    _globalVariables.Unsubscribe();
}

void OpenSkillsButton::RefreshUI() {
    auto* object = skillButtonObject.Get();
    if (object == nullptr) return;
    auto manager = GameplayFlow::TryGameplayService<ISkillsManager>();
    // Without a skills manager the button is hidden.
    object->SetActive(manager != nullptr && manager->IsSkillsButtonAvailable());
}

}  // namespace Gameplay::Lobby::Skills::UI
