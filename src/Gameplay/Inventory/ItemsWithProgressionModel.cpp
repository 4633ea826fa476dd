#include "Gameplay/Inventory/ItemsWithProgressionModel.h"

#include <stdexcept>

namespace Gameplay::Inventory {

namespace {

template <class Map, class Model>
void AddUnique(Map& map, const std::string& id, std::shared_ptr<Model> model) {
    if (!map.emplace(id, std::move(model)).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + id);
}

}  // namespace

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
    auto& model = _itemsWithPriceProgression[itemId];
    if (!model) model = std::make_shared<ItemWithPriceProgressionModel>(itemId, 0, 0);
    return model;
}

void RewardsForAdModel::Initialize(const std::vector<GameShared::User::Data::AdRewardItemDto>& items) {
    _items.clear();
    for (const auto& item : items)
        AddUnique(_items, item.ItemId,
                  std::make_shared<RewardForAdModel>(item.ItemId, item.LastPeriodItemGet));
}

std::shared_ptr<RewardForAdModel> RewardsForAdModel::GetItem(const std::string& itemId) {
    auto& model = _items[itemId];
    if (!model) model = std::make_shared<RewardForAdModel>(itemId, 0);
    return model;
}

}  // namespace Gameplay::Inventory
