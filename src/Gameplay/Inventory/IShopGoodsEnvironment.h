#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"

namespace GameShared::Static::Core {
class ItemWithPriceProgressionStatic;
class AdWatchedRewardStatic;
}  // namespace GameShared::Static::Core
namespace Gameplay::Items {
class InventoryItemPair;
}

namespace Gameplay::Inventory {

// What the goods limited per period (items with price progression, rewards for ads) need of the app
// around them: the server clock and calls, their static records, the reward grant and the shop's
// screens. Main thread.
class IShopGoodsEnvironment {
public:
    virtual ~IShopGoodsEnvironment() = default;

    // The server's current UTC time (NetworkManager.ServerTime.CurrentServerTime).
    virtual Wire::DateTime CurrentServerTime() = 0;
    // The static records by item id; an unknown id throws with the id in the message.
    virtual std::shared_ptr<const GameShared::Static::Core::ItemWithPriceProgressionStatic>
    ItemWithPriceProgressionStatic(const std::string& itemId) = 0;
    virtual std::shared_ptr<const GameShared::Static::Core::AdWatchedRewardStatic> AdWatchedRewardStatic(
        const std::string& itemId) = 0;

    // The server calls (NetworkManager.BuyItemWithPriceProgression, TakeAdWatchedReward): complete when
    // the server has accepted; a refusal is thrown as ExceptionWithCode.
    virtual Tasks::Task<void> BuyItemWithPriceProgression(std::string itemId) = 0;
    virtual Tasks::Task<void> TakeAdWatchedReward(
        std::string itemId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) = 0;

    // The local grant of rewarded items (RewardController.GiveReward).
    virtual Tasks::Task<void> GiveReward(std::vector<Items::InventoryItemPair> items, bool notify,
                                         bool applyHealing, bool applyEquipment) = 0;

    // The standard "GenericDialog" with the no-currency texts, both buttons and the blood header; onYes
    // runs when its yes button is pressed.
    virtual void ShowNoCurrencyDialog(std::function<void()> onYes) = 0;
    // "InAppShopPopupView" with the button and window ids, opened on the Blood category with only Blood
    // allowed (the available categories checked), no close callback.
    virtual void ShowBloodShop(const std::string& buttonId, const std::string& windowId) = 0;
    // Hides the purchase popup of the product of that id (as a lootbox or an in-app purchase popup).
    virtual void HideProductPurchasePopup(const std::string& productId) = 0;
    // The product's purchase-completed popup, without extra data.
    virtual void ShowPurchaseCompletedPopup(const std::string& productId) = 0;
};

}  // namespace Gameplay::Inventory
