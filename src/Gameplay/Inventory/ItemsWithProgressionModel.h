#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Network/GameShared/User/Data/InventoryDto.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Inventory {

class InventoryModel;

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
};

// The counters of every item with price progression, refilled from each server progress record. Main
// thread.
class ItemsWithProgressionModel {
public:
    explicit ItemsWithProgressionModel(InventoryModel& inventory) : _inventory(&inventory) {}

    // Drops every model (views must take theirs again) and adds one per record, in order;
    // std::invalid_argument for an id listed twice.
    void Initialize(const std::vector<GameShared::User::Data::ItemWithPriceProgressionDto>& items);

    // The model of the id, created with both counters 0 when missing.
    std::shared_ptr<ItemWithPriceProgressionModel> GetItemWithProgression(const std::string& itemId);
    std::shared_ptr<ItemWithPriceProgressionModel> GetOrCreateItemWithPriceProgression(
        const std::string& itemId) {
        return GetItemWithProgression(itemId);
    }

    // The inventory that prices are taken from.
    InventoryModel& Inventory() const { return *_inventory; }

private:
    InventoryModel* _inventory;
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
};

// The rewards for ads, refilled from each server progress record. Main thread.
class RewardsForAdModel {
public:
    // Drops every model and adds one per record, in order; std::invalid_argument for an id listed twice.
    void Initialize(const std::vector<GameShared::User::Data::AdRewardItemDto>& items);

    // The model of the id, created with LastPeriodBuy 0 when missing.
    std::shared_ptr<RewardForAdModel> GetItem(const std::string& itemId);
    std::shared_ptr<RewardForAdModel> GetOrCreateItem(const std::string& itemId) { return GetItem(itemId); }

private:
    std::unordered_map<std::string, std::shared_ptr<RewardForAdModel>> _items;
};

}  // namespace Gameplay::Inventory
