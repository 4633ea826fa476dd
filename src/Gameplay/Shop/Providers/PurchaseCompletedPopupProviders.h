#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Gameplay/Shop/Providers/IPurchaseCompletedPopupProvider.h"

namespace Gameplay::Shop::Providers {

// The information popup "InfoPopup" with the purchase-success texts; the product is not shown.
class DefaultPurchaseCompletedPopupProvider final : public IPurchaseCompletedPopupProvider {
public:
    static constexpr const char* TitleKey = "purchases/purchase_success_title";
    static constexpr const char* TextKey = "purchases/purchase_success_text";
    static constexpr const char* ButtonKey = "purchases/purchase_success_button";

    void Show(const Configs::IProductConfig& productConfig, std::function<void()> onClose) override;
};

// What "go to inventory" does: the lobby's profile screen, its character tab, then the vampire profile's
// inventory tab, closing the shop. Implemented beside the lobby's profile (the composition root installs
// it); false when the profile's character tab does not hold the vampire profile view.
class IInventoryNavigation {
public:
    virtual ~IInventoryNavigation() = default;
    virtual bool OpenInventoryTab() = 0;
};

// The dialog "GenericDialog" that can lead to the inventory: "no" keeps the player in the shop, "yes"
// opens the inventory tab of the profile.
class GoToInventoryPurchaseCompletedPopupProvider final : public IPurchaseCompletedPopupProvider {
public:
    static constexpr const char* BackToShopKey = "purchases/purchase_back_to_shop";
    static constexpr const char* ToInventoryKey = "purchases/purchase_to_inventory";

    explicit GoToInventoryPurchaseCompletedPopupProvider(std::string descriptionText = {})
        : _descriptionText(std::move(descriptionText)) {}

    // The navigation of the running session; nullptr removes it.
    static void SetNavigation(std::shared_ptr<IInventoryNavigation> navigation);

    void Show(const Configs::IProductConfig& productConfig, std::function<void()> onClose) override;
    void OnCloseCLicked();
    void OnNoClicked();
    void OnYesClicked();

    const std::string& DescriptionText() const { return _descriptionText; }

private:
    std::string _descriptionText;
    std::function<void()> _closeAction;
};

}  // namespace Gameplay::Shop::Providers
