#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Shop/Configs/ProductConfigType.h"
#include "Network/ClientEnums/SoundId.h"

namespace Engine {
struct StoreProduct;
struct StoreProductMetadata;
}  // namespace Engine
namespace GameShared::Static::Core {
struct ShopItemProductClientConfig;
}
namespace Gameplay::Shop::Providers {
class IPurchaseCompletedPopupProvider;
}

namespace Gameplay::Shop::Configs {

class RewardWithCountConfig;

// Everything the shop sells: an in-app product, a lootbox, a VIP subscription, a starter pack.
// Implemented by InAppProductConfig and its subclasses. Main thread.
class IProductConfig {
public:
    virtual ~IProductConfig() = default;
    virtual const std::string& Id() const = 0;
    // The app store's product, nullptr without one.
    virtual std::shared_ptr<const Engine::StoreProduct> Product() const = 0;
    // The store product exists and the store offers it.
    virtual bool IsAvailable() const = 0;
    virtual bool IsVisible() const = 0;
    virtual ProductConfigType ProductType() const = 0;
    virtual const std::string& RecipeId() const = 0;
    virtual const std::string& ItemWithPriceProgressionId() const = 0;
    virtual const std::string& AdsProductId() const = 0;
    // The store's metadata of the product, nullptr without one.
    virtual const Engine::StoreProductMetadata* ProductMetadata() const = 0;
    virtual float LocalizedPrice() const = 0;
    virtual std::string LocalizedPriceString() const = 0;
    virtual std::string IsoCurrencyCode() const = 0;
    virtual ::Core::Media::SoundId ShowSound() const = 0;
    // What a purchase grants.
    virtual std::vector<Items::InventoryItemPair> GetItems() const = 0;
    // The id of the product's purchase popup.
    virtual const std::string& PurchasePopup() const = 0;
    virtual bool IsVipFree() const = 0;
    // nullptr: none set (the default popup stands in).
    virtual std::shared_ptr<Providers::IPurchaseCompletedPopupProvider> PurchaseCompletedPopupProvider()
        const = 0;
    // The card of what the product grants; its visual id names a reward visual.
    virtual const RewardWithCountConfig& Reward() const = 0;
    virtual bool IsLocked() const = 0;
    virtual GameShared::Static::Core::ShopItemProductClientConfig ToClientConfig() const = 0;
    virtual void LockSelection(bool exist) const = 0;
};

}  // namespace Gameplay::Shop::Configs
