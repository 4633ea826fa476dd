/*
 * Converts a shop item, a recipe or an ad reward from the static data into one common shape of id,
 * given items and price.
 */
#include "Gameplay/Shop/Configs/InAppProductData.h"

#include "Network/GameShared/Static/Core/AdWatchedRewardStatic.h"
#include "Network/GameShared/Static/Core/RecipeStatic.h"
#include "Network/GameShared/Static/Core/ShopItemStatic.h"

namespace Gameplay::Shop::Configs {

using Items::ItemPairArrayExtensions;

// Price stays empty. Inside the class Items names the member, so the converter is reached through
// the using declaration above.
InAppProductData::InAppProductData(const GameShared::Static::Core::ShopItemStatic& shopItem)
    : StaticId(shopItem.StaticId),
      Items(ItemPairArrayExtensions::ToInventoryItemPairs(shopItem.Reward.Items)) {}

// The recipe's output becomes the items given and its input the price paid.
InAppProductData::InAppProductData(const GameShared::Static::Core::RecipeStatic& recipe)
    : StaticId(recipe.StaticId),
      Items(ItemPairArrayExtensions::ToInventoryItemPairs(recipe.Output.Items)),
      Price(ItemPairArrayExtensions::ToInventoryItemPairs(recipe.Input.Items)) {}

InAppProductData::InAppProductData(const GameShared::Static::Core::AdWatchedRewardStatic& adReward)
    : StaticId(adReward.StaticId),
      Items(ItemPairArrayExtensions::ToInventoryItemPairs(adReward.Reward.Items)) {}

}  // namespace Gameplay::Shop::Configs
