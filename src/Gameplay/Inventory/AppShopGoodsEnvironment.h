#pragma once
// The goods limited per period in the running app: the game server interface's clock and calls, the
// static game data, the session's reward grant and the UI manager's screens.

#include "Gameplay/Inventory/IShopGoodsEnvironment.h"

namespace Gameplay::Inventory {

class AppShopGoodsEnvironment final : public IShopGoodsEnvironment {
public:
    // std::logic_error without the game server interface.
    Wire::DateTime CurrentServerTime() override;
    // std::logic_error without static game data; an unknown id throws with the id in the message.
    std::shared_ptr<const GameShared::Static::Core::ItemWithPriceProgressionStatic>
    ItemWithPriceProgressionStatic(const std::string& itemId) override;
    std::shared_ptr<const GameShared::Static::Core::AdWatchedRewardStatic> AdWatchedRewardStatic(
        const std::string& itemId) override;

    // std::logic_error without the game server interface.
    Tasks::Task<void> BuyItemWithPriceProgression(std::string itemId) override;
    Tasks::Task<void> TakeAdWatchedReward(
        std::string itemId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) override;

    // The session's reward grant (std::logic_error without a session, std::out_of_range before its step).
    Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify, bool applyHealing,
                                 bool applyEquipment) override;

    // Without a UI manager the screens are logged as errors and not shown.
    void ShowNoCurrencyDialog(std::function<void()> onYes) override;
    // The purchasing manager's blood shop; an error line when the session has no purchasing manager.
    void ShowBloodShop(const std::string& buttonId, const std::string& windowId) override;
    // Hides the screen named by the product's purchase popup; nothing for a product the shop does not hold.
    void HideProductPurchasePopup(const std::string& productId) override;
    // The purchasing manager's purchase-success popup of the product; a warning line when the session has
    // no purchasing manager or the shop has no such product.
    void ShowPurchaseCompletedPopup(const std::string& productId) override;
};

}  // namespace Gameplay::Inventory
