#pragma once


namespace Gameplay::Shop {

// Shop groups.
enum class InAppShopGroup : int {
    Essentials = 0,
    Equipments = 1,
    Companions = 2,
    Bundles = 3,
    Subscriptions = 4,
    CocktailBar = 5,
    Profile = 6,
};

// Shop categories: 21 values from HotOffers (0) to Inventory (20). The shop subsystem names the others.
enum class InAppShopCategory : int { HotOffers = 0, Inventory = 20 };

inline constexpr int InAppShopCategoryCount = 21;

}  // namespace Gameplay::Shop
