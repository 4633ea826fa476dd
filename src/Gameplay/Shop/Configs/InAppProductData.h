#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Gameplay/Items/InventoryItemPair.h"

namespace GameShared::Static::Core {
class ShopItemStatic;
class RecipeStatic;
class AdWatchedRewardStatic;
}  // namespace GameShared::Static::Core

namespace Gameplay::Shop::Configs {

// What a shop item, a recipe or an ad reward gives and costs (only recipes cost items).
class InAppProductData {
public:
    InAppProductData(std::string staticId, std::vector<Items::InventoryItemPair> items,
                     std::vector<Items::InventoryItemPair> price)
        : StaticId(std::move(staticId)), Items(std::move(items)), Price(std::move(price)) {}
    explicit InAppProductData(const GameShared::Static::Core::ShopItemStatic& shopItem);
    explicit InAppProductData(const GameShared::Static::Core::RecipeStatic& recipe);
    explicit InAppProductData(const GameShared::Static::Core::AdWatchedRewardStatic& adReward);

    std::string StaticId;
    std::vector<Items::InventoryItemPair> Items;
    std::vector<Items::InventoryItemPair> Price;
};

}  // namespace Gameplay::Shop::Configs
