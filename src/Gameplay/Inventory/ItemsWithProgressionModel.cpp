/*
 * Tracks two kinds of shop goods limited per period of the server clock: items sold in price
 * steps, and rewards for watched ads. The models start from the server's records or from zero, and
 * each fetches its static record through the environment on first need. Buying and taking follow
 * one pattern: work out period and reward, await the server, and only then change the local state.
 * A purchase also checks and takes its price in the inventory. An environment must be set before
 * anything beyond the plain counters is used.
 */
#include "Gameplay/Inventory/ItemsWithProgressionModel.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Gameplay/Inventory/IShopGoodsEnvironment.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Network/GameShared/GameConstants.h"
#include "Network/GameShared/Static/Core/AdWatchedRewardStatic.h"
#include "Network/GameShared/Static/Core/ItemWithPriceProgressionStatic.h"

namespace Gameplay::Inventory {

namespace {

using GameShared::GameConstants;
using Items::ItemPairArrayExtensions;

template <class Map, class Model>
void AddUnique(Map& map, const std::string& id, std::shared_ptr<Model> model) {
    // emplace leaves an existing entry untouched and reports false, so a repeated id is detected
    // without a separate lookup. Entries added before the repeated one remain in the map.
    if (!map.emplace(id, std::move(model)).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
}

// The time left of period `period` of length `length` at `now`.
Wire::TimeSpan RestOfPeriod(std::int64_t period, Wire::TimeSpan length, Wire::DateTime now) {
    // A period that starts at 00:00 and lasts 24 hours has 6 hours left at 18:00. After the
    // period's end the result would be negative, so callers first check that the period is the
    // current one.
    return GameConstants::GetPeriodStart(period, length) + length - now;
}

}  // namespace

// ---- items with price progression ----

ItemsWithProgressionModel::ItemsWithProgressionModel(InventoryModel& inventory) : _inventory(&inventory) {}

ItemsWithProgressionModel::~ItemsWithProgressionModel() = default;

IShopGoodsEnvironment& ItemsWithProgressionModel::Environment() const {
    if (!_environment) throw std::logic_error("ItemsWithProgressionModel: no shop goods environment");
    return *_environment;
}

void ItemsWithProgressionModel::Initialize(
    const std::vector<GameShared::User::Data::ItemWithPriceProgressionDto>& items) {
    _itemsWithPriceProgression.clear();
    for (const auto& item : items)
        AddUnique(_itemsWithPriceProgression, item.ItemId,
                  std::make_shared<ItemWithPriceProgressionModel>(item.ItemId, item.LastPeriodItemBuy,
                                                                  item.ItemBuyInPeriod));
}

std::shared_ptr<ItemWithPriceProgressionModel> ItemsWithProgressionModel::GetItemWithProgression(
    const std::string& itemId) {
    // operator[] inserts a null pointer for a new id, and the reference lets the next line fill
    // that same entry without a second lookup.
    auto& model = _itemsWithPriceProgression[itemId];
    if (!model) model = std::make_shared<ItemWithPriceProgressionModel>(itemId, 0, 0);
    return model;
}

const GameShared::Static::Core::ItemWithPriceProgressionStatic& ItemsWithProgressionModel::StaticOf(
    ItemWithPriceProgressionModel& model) {
    // Only a found record is stored, so a failed lookup is tried again at the next call. The
    // returned reference points into the model's own pointer, so callers hold the model for as
    // long as they use the record.
    if (!model._static) {
        model._static = Environment().ItemWithPriceProgressionStatic(model.Id);
        if (!model._static) throw std::out_of_range("ItemWithPriceProgressionStatic not found: " + model.Id);
    }
    return *model._static;
}

std::int64_t ItemsWithProgressionModel::CurrentPeriod(
    const GameShared::Static::Core::ItemWithPriceProgressionStatic& record) {
    return GameConstants::GetPeriodNumber(Environment().CurrentServerTime(), record.ProgressionPeriod);
}

std::vector<Items::InventoryItemPair> ItemsWithProgressionModel::GetItemWithProgressionCurrentPrice(
    const std::string& itemId) {
    auto model = GetItemWithProgression(itemId);
    const auto& steps = StaticOf(*model).PriceProgression;
    const auto bought = model->ItemBuyInPeriod.Value();
    // The counter is the index of the next step: with 3 steps, 1 bought gives steps[1], the second
    // price, and 3 bought gives an empty list. The test for negative values must come before the
    // cast, which would turn -1 into a huge index.
    if (bought < 0 || bought >= static_cast<std::int64_t>(steps.size())) return {};
    return ItemPairArrayExtensions::ToInventoryItemPairs(steps[static_cast<std::size_t>(bought)].Items);
}

Wire::TimeSpan ItemsWithProgressionModel::GetItemWithProgressionTimeToUnlock(const std::string& itemId) {
    auto model = GetItemWithProgression(itemId);
    const auto& record = StaticOf(*model);
    const auto period = CurrentPeriod(record);
    // Purchases of another period no longer count: with last period 41 and current period 42, a
    // counter of 3 goes back to 0. LastPeriodItemBuy keeps its 41 until the next purchase, so
    // calls before that take this branch again.
    if (model->LastPeriodItemBuy.Value() != period) {
        model->ItemBuyInPeriod.SetValue(0);
        return Wire::TimeSpan::zero();
    }
    if (model->ItemBuyInPeriod.Value() >= static_cast<std::int64_t>(record.PriceProgression.size()))
        return RestOfPeriod(model->LastPeriodItemBuy.Value(), record.ProgressionPeriod,
                            Environment().CurrentServerTime());
    return Wire::TimeSpan::zero();
}

Tasks::Task<bool> ItemsWithProgressionModel::BuyItemWithPriceProgression(std::string itemId) {
    // The local copy keeps this environment alive across the awaits, even if SetEnvironment
    // replaces the member meanwhile.
    auto environment = _environment;
    if (!environment) throw std::logic_error("ItemsWithProgressionModel: no shop goods environment");
    // Held for the whole coroutine, because an Initialize during an await drops the map's entry
    // while the counters are still written below.
    auto model = GetItemWithProgression(itemId);
    // Asked first so that a new period starts its count; a locked item has an empty price, which must not
    // pass for free.
    GetItemWithProgressionTimeToUnlock(itemId);
    const auto& record = StaticOf(*model);
    if (model->ItemBuyInPeriod.Value() >= static_cast<std::int64_t>(record.PriceProgression.size())) {
        Engine::Debug::LogWarning("ItemsWithProgressionModel BuyItemWithPriceProgression " + itemId +
                                  " is locked until the next period");
        co_return false;
    }
    const auto price = GetItemWithProgressionCurrentPrice(itemId);
    if (!_inventory->ContainsItems(price)) {
        // The dialog's button is pressed after this coroutine has finished, so the callback
        // carries its own copy of the id.
        environment->ShowNoCurrencyDialog([this, itemId] { ShowStore(itemId); });
        co_return false;
    }
    // Period, price and reward are fixed before the server call. A reply that arrives after the
    // period has changed is still booked to the period of the request, and a price read after the
    // counter rises would be that of the next step.
    const auto period = CurrentPeriod(record);
    const auto reward = ItemPairArrayExtensions::ToInventoryItemPairs(record.Reward.Items);

    co_await environment->BuyItemWithPriceProgression(itemId);

    // Counted before the price is taken: the server has the purchase even if the price was spent meanwhile.
    model->LastPeriodItemBuy.SetValue(period);
    model->ItemBuyInPeriod.SetValue(model->ItemBuyInPeriod.Value() + 1);
    _inventory->RemoveItems(price);
    // Awaited, so the popups change only once the grant is done. An exception here skips them,
    // while the counted purchase and the taken price stay as they are.
    co_await environment->GiveReward(reward, true, false, false);

    CloseProductPurchasePopup(itemId);
    environment->ShowPurchaseCompletedPopup(itemId);
    co_return true;
}

void ItemsWithProgressionModel::ShowStore(const std::string& itemId) {
    // Also runs from the no-currency dialog's button, and then uses the environment set at that
    // later moment.
    Environment().ShowBloodShop("Buy", "BuyItemWithProgression");
    CloseProductPurchasePopup(itemId);
}

void ItemsWithProgressionModel::CloseProductPurchasePopup(const std::string& itemId) {
    // The item id serves as the shop's product id, here and for the purchase-completed popup.
    Environment().HideProductPurchasePopup(itemId);
}

// ---- rewards for ads ----

RewardsForAdModel::RewardsForAdModel() = default;

RewardsForAdModel::~RewardsForAdModel() = default;

IShopGoodsEnvironment& RewardsForAdModel::Environment() const {
    if (!_environment) throw std::logic_error("RewardsForAdModel: no shop goods environment");
    return *_environment;
}

void RewardsForAdModel::Initialize(const std::vector<GameShared::User::Data::AdRewardItemDto>& items) {
    _items.clear();
    for (const auto& item : items)
        AddUnique(_items, item.ItemId,
                  std::make_shared<RewardForAdModel>(item.ItemId, item.LastPeriodItemGet));
}

std::shared_ptr<RewardForAdModel> RewardsForAdModel::GetItem(const std::string& itemId) {
    auto& model = _items[itemId];
    // Period 0 stands for no take so far: the reward is open whenever the current period number is
    // not 0.
    if (!model) model = std::make_shared<RewardForAdModel>(itemId, 0);
    return model;
}

const GameShared::Static::Core::AdWatchedRewardStatic& RewardsForAdModel::StaticOf(RewardForAdModel& model) {
    if (!model._static) {
        model._static = Environment().AdWatchedRewardStatic(model.Id);
        if (!model._static) throw std::out_of_range("AdWatchedRewardStatic not found: " + model.Id);
    }
    return *model._static;
}

Wire::TimeSpan RewardsForAdModel::GetItemTimeToUnlock(const std::string& itemId) {
    auto model = GetItem(itemId);
    const auto& record = StaticOf(*model);
    // Read once, so that the period test and the remaining time refer to the same moment.
    const auto now = Environment().CurrentServerTime();
    if (model->LastPeriodBuy.Value() != GameConstants::GetPeriodNumber(now, record.Period))
        return Wire::TimeSpan::zero();
    return RestOfPeriod(model->LastPeriodBuy.Value(), record.Period, now);
}

Tasks::Task<void> RewardsForAdModel::TakeItem(
    std::string itemId, std::optional<GameShared::User::Data::AdWatchedData> adWatchedData) {
    auto environment = _environment;
    if (!environment) throw std::logic_error("RewardsForAdModel: no shop goods environment");
    auto model = GetItem(itemId);
    const auto& record = StaticOf(*model);
    // Taken before the server call: a claim sent in period 41 is recorded as 41 even if the reply
    // comes in 42, so the reward of 42 stays open.
    const auto period = GameConstants::GetPeriodNumber(environment->CurrentServerTime(), record.Period);
    auto reward = Items::ItemPairArrayExtensions::ToInventoryItemPairs(record.Reward.Items);

    co_await environment->TakeAdWatchedReward(itemId, std::move(adWatchedData));

    environment->GiveReward(std::move(reward), true, false, false).Forget();
    model->LastPeriodBuy.SetValue(period);
}

}  // namespace Gameplay::Inventory
