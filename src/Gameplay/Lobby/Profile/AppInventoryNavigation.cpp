/*
 * Walks through the lobby's UI layer by layer, where each step looks up what the one before it has
 * put in place, so the order matters. A missing navigation panel is skipped, while a missing
 * popup, model or tab view ends the walk with false.
 */
#include "Gameplay/Lobby/Profile/AppInventoryNavigation.h"

#include "Core/App.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Lobby::Profile {

bool AppInventoryNavigation::OpenInventoryTab() {
    if (auto* panel = _navigationPanel ? _navigationPanel() : nullptr)
        panel->SetNavigationScreen(Navigation::LobbyScreenType::Profile);
    const auto ui = ::Core::App::UIManager();
    auto* profile =
        ui ? ui->GetUiElement<ProfilePopupView>(ProfilePopupViewModel::ViewId, true, nullptr, -1) : nullptr;
    const auto model = profile ? profile->Target() : nullptr;
    if (!model) return false;
    profile->ForceSelectTab(ProfileScreenType::CharacterTab);
    auto* tab = model->ActiveTab();
    auto* vampire = tab ? dynamic_cast<RivuruvProfilePopupView*>(tab->ActiveView()) : nullptr;
    // Returning false here undoes nothing: the character tab selected above stays selected.
    if (!vampire) return false;
    vampire->ForceSelectTab(RivuruvProfileScreenType::InventoryTab);
    return true;
}

}  // namespace Gameplay::Lobby::Profile
