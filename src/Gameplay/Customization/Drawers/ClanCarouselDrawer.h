#pragma once

// The clan choice as a carousel: the clans the server enables, centred on the selected one. Main thread.

#include <memory>
#include <vector>

#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/Drawers/CarouselDrawer.h"
#include "Gameplay/Customization/Drawers/ClanDrawers.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"

namespace Gameplay::Customization::Drawers {

class ClanCarouselDrawer final : public CarouselDrawer<Window::ClanSelectPopupViewModel> {
public:
    // The clans of the player's look's registry that the server enables, in order.
    static std::vector<std::shared_ptr<ClanConfig>> AvailableClans(
        const Window::ClanSelectPopupViewModel& model);

    // The first item whose clan is selected; 0 when none is.
    int GetActiveIndex(float currentCarouselIndex) override;

protected:
    void BindCollection(const std::shared_ptr<Window::ClanSelectPopupViewModel>& model) override;
};

}  // namespace Gameplay::Customization::Drawers
