/*
 * Makes the view model behind the profile's inventory tab. The provider stores a callback instead
 * of ready dependencies and runs it on each ViewModel call, so each window model is built from
 * what the callback returns at that moment.
 */
#include "Gameplay/ShopWindow/InventoryTab.h"

#include <stdexcept>
#include <utility>

namespace Gameplay::ShopWindow {

InventoryTabProvider::InventoryTabProvider(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // Without this check an empty callback would only fail later, as std::bad_function_call from
    // the first ViewModel call.
    if (!_dependencies)
        throw std::invalid_argument("InventoryTabProvider needs the shop window's dependencies");
}

std::shared_ptr<::Core::UI::ViewModel::BaseViewModel<>> InventoryTabProvider::ViewModel() {
    using ::Core::Purchases::InAppShopCategory;
    return std::make_shared<InAppShopPopupViewModel>(_dependencies(),
                                                     ShopWindowRequest{"Inventory",
                                                                       "Profile",
                                                                       InAppShopCategory::Inventory,
                                                                       {InAppShopCategory::Inventory},
                                                                       false,
                                                                       nullptr});
}

}  // namespace Gameplay::ShopWindow
