#pragma once

// The own profile's inventory tab: the shop window on the inventory category alone, drawn with the reward
// visuals' inventory card templates. Main thread.

#include <functional>
#include <memory>
#include <string>

#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"

namespace Gameplay::ShopWindow {

class InventoryTabProvider final
    : public ::Core::UI::ViewModel::BaseViewModelProvider<InAppShopPopupView, InAppShopPopupViewModel> {
public:
    static constexpr const char* ViewId = "RivuruvInventoryPopupView";
    // The shop window's dependencies of the play session as it is when the tab is asked.
    using Dependencies = std::function<InAppShopPopupViewModel::Dependencies()>;

    // std::invalid_argument without dependencies.
    explicit InventoryTabProvider(Dependencies dependencies);

    // A new shop window each time: "Inventory" from "Profile", the inventory category alone, no store check.
    std::shared_ptr<::Core::UI::ViewModel::BaseViewModel<>> ViewModel() override;
    std::string View() override { return ViewId; }

private:
    Dependencies _dependencies;
};

}  // namespace Gameplay::ShopWindow
