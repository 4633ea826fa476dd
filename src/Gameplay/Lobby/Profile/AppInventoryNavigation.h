#pragma once

#include <functional>

#include "Gameplay/Shop/Providers/PurchaseCompletedPopupProviders.h"

namespace Gameplay::Lobby::Navigation {
class NavigationPanel;
}

namespace Gameplay::Lobby::Profile {

// The way from a purchase-completed popup to the inventory: the lobby's profile screen, its character
// tab, then the vampire profile's inventory tab. Main thread.
class AppInventoryNavigation final : public Shop::Providers::IInventoryNavigation {
public:
    // The session's navigation panel, nullptr when there is none.
    explicit AppInventoryNavigation(std::function<Navigation::NavigationPanel*()> navigationPanel)
        : _navigationPanel(std::move(navigationPanel)) {}

    bool OpenInventoryTab() override;

private:
    std::function<Navigation::NavigationPanel*()> _navigationPanel;
};

}  // namespace Gameplay::Lobby::Profile
