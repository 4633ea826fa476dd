#pragma once

#include <functional>

namespace Gameplay::Shop::Configs {
class IProductConfig;
}

namespace Gameplay::Shop::Providers {

// What the player sees after a purchase has been granted; each product config holds one. Implemented by
// the shop's providers (DefaultPurchaseCompletedPopupProvider, GoToInventoryPurchaseCompletedPopupProvider).
class IPurchaseCompletedPopupProvider {
public:
    virtual ~IPurchaseCompletedPopupProvider() = default;
    // onClose must be called once the popup is closed.
    virtual void Show(const Configs::IProductConfig& productConfig, std::function<void()> onClose) = 0;
};

}  // namespace Gameplay::Shop::Providers
