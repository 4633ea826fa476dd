#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"
#include "Network/GameShared/User/Data/AdWatchedData.h"
#include "Network/GameShared/User/Data/InventoryDto.h"
#include "Network/GameShared/Wire/WireTypes.h"
#include "Tasks/Task.h"
#include "Utils/ObservableVars/Observable.h"

namespace GameShared::Static::Core {
class ItemWithPriceProgressionStatic;
class AdWatchedRewardStatic;
}  // namespace GameShared::Static::Core

namespace Gameplay::Inventory {

class InventoryModel;
class IShopGoodsEnvironment;

// The purchase counters of one item whose price rises within a period (periods counted from the start of
// the shared period origin on the server clock).
class ItemWithPriceProgressionModel {
public:
    ItemWithPriceProgressionModel(std::string id, std::int64_t lastPeriodItemBuy,
                                  std::int64_t itemBuyInPeriod)
        : Id(std::move(id)),
          LastPeriodItemBuy("LastPeriodItemBuy", lastPeriodItemBuy),
          ItemBuyInPeriod("ItemBuyInPeriod", itemBuyInPeriod) {}

    const std::string Id;
    // The period of the last purchase, and the purchases made in it.
    Utils::ObservableVars::Observable<std::int64_t> LastPeriodItemBuy;
    Utils::ObservableVars::Observable<std::int64_t> ItemBuyInPeriod;

private:
    friend class ItemsWithProgressionModel;
    // The static record, looked up at the first read and kept.
    std::shared_ptr<const GameShared::Static::Core::ItemWithPriceProgressionStatic> _static;
};

// The counters of every item with price progression, refilled from each server progress record, and the
// purchase of one price step. The operations that read static records, the clock or the server need the
// environment (std::logic_error without one). Main thread; a purchase must not outlive the inventory.
class ItemsWithProgressionModel {
public:
    using InventoryItemPair = Items::InventoryItemPair;
    using TimeSpan = Wire::TimeSpan;

    explicit ItemsWithProgressionModel(InventoryModel& inventory);
    ~ItemsWithProgressionModel();

    void SetEnvironment(std::shared_ptr<IShopGoodsEnvironment> environment) {
        _environment = std::move(environment);
    }

    // Drops every model (views must take theirs again) and adds one per record, in order;
    // std::invalid_argument for an id listed twice.
    void Initialize(const std::vector<GameShared::User::Data::ItemWithPriceProgressionDto>& items);

    // The model of the id, created with both counters 0 when missing.
    std::shared_ptr<ItemWithPriceProgressionModel> GetItemWithProgression(const std::string& itemId);
    std::shared_ptr<ItemWithPriceProgressionModel> GetOrCreateItemWithPriceProgression(
        const std::string& itemId) {
        return GetItemWithProgression(itemId);
    }

    // The price of the next purchase in the period counted so far; empty when every step is bought.
    std::vector<InventoryItemPair> GetItemWithProgressionCurrentPrice(const std::string& itemId);
    // How long every step stays bought: the rest of the current period, zero when a step is left. When a
    // new period has begun it starts the count again (the only place that does), so the shop asks this
    // before the price.
    TimeSpan GetItemWithProgressionTimeToUnlock(const std::string& itemId);

    // Buys the next step: false (nothing changes) while every step of the period is bought, and with the
    // no-currency dialog when the price is not held. Otherwise the server is asked first; only after it
    // accepted are the price taken, the purchase counted and the reward granted with its toast, then the
    // purchase popup closed and the purchase-completed popup shown; true. A refusal of the server or a
    // failure of the grant comes out as that exception (a refusal changes nothing).
    Tasks::Task<bool> BuyItemWithPriceProgression(std::string itemId);

    // The blood shop for the item's purchase ("Buy", "BuyItemWithProgression"); then closes the item's
    // purchase popup.
    void ShowStore(const std::string& itemId);
    void CloseProductPurchasePopup(const std::string& itemId);

    // The inventory that prices are taken from.
    InventoryModel& Inventory() const { return *_inventory; }

private:
    IShopGoodsEnvironment& Environment() const;
    const GameShared::Static::Core::ItemWithPriceProgressionStatic& StaticOf(
        ItemWithPriceProgressionModel& model);
    std::int64_t CurrentPeriod(const GameShared::Static::Core::ItemWithPriceProgressionStatic& record);

    InventoryModel* _inventory;
    std::shared_ptr<IShopGoodsEnvironment> _environment;
    std::unordered_map<std::string, std::shared_ptr<ItemWithPriceProgressionModel>>
        _itemsWithPriceProgression;
};

// The period of the last take of one reward for a watched ad.
class RewardForAdModel {
public:
    RewardForAdModel(std::string id, std::int64_t lastPeriodBuy)
        : Id(std::move(id)), LastPeriodBuy("LastPeriodBuy", lastPeriodBuy) {}

    const std::string Id;
    Utils::ObservableVars::Observable<std::int64_t> LastPeriodBuy;

private:
    friend class RewardsForAdModel;
    std::shared_ptr<const GameShared::Static::Core::AdWatchedRewardStatic> _static;
};

// The rewards for ads, refilled from each server progress record, and their take. Same environment rule as
// ItemsWithProgressionModel. Main thread.
class RewardsForAdModel {
public:
    using TimeSpan = Wire::TimeSpan;

    RewardsForAdModel();
    ~RewardsForAdModel();

    void SetEnvironment(std::shared_ptr<IShopGoodsEnvironment> environment) {
        _environment = std::move(environment);
    }

    // Drops every model and adds one per record, in order; std::invalid_argument for an id listed twice.
    void Initialize(const std::vector<GameShared::User::Data::AdRewardItemDto>& items);

    // The model of the id, created with LastPeriodBuy 0 when missing.
    std::shared_ptr<RewardForAdModel> GetItem(const std::string& itemId);
    std::shared_ptr<RewardForAdModel> GetOrCreateItem(const std::string& itemId) { return GetItem(itemId); }

    // Until the next period when the reward was taken in the current one; zero when it may be taken.
    TimeSpan GetItemTimeToUnlock(const std::string& itemId);
    // Claims the reward after a watched ad: the server first (its refusal is thrown, nothing is granted
    // or recorded), then the grant with its toast is started without waiting and the period recorded.
    Tasks::Task<void> TakeItem(std::string itemId,
                               std::optional<GameShared::User::Data::AdWatchedData> adWatchedData);

private:
    IShopGoodsEnvironment& Environment() const;
    const GameShared::Static::Core::AdWatchedRewardStatic& StaticOf(RewardForAdModel& model);

    std::shared_ptr<IShopGoodsEnvironment> _environment;
    std::unordered_map<std::string, std::shared_ptr<RewardForAdModel>> _items;
};

}  // namespace Gameplay::Inventory
