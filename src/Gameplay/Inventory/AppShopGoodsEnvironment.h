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
    // The shop window is not part of the client yet: logged as an error.
    void ShowBloodShop(const std::string& buttonId, const std::string& windowId) override;
    // Hides the screen named by the product's purchase popup; nothing for a product the shop does not hold.
    void HideProductPurchasePopup(const std::string& productId) override;
    // The shop's purchase-completed popups are not part of the client yet: logged as a warning.
    void ShowPurchaseCompletedPopup(const std::string& productId) override;
};

}  // namespace Gameplay::Inventory
