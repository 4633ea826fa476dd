/*
 * Numbers the shop groups explicitly from 0 to 6 in 32 bits.
 */
#pragma once

#include <cstdint>

namespace Core::Purchases {

enum class InAppShopGroup : std::int32_t {
    Essentials = 0,
    Equipments = 1,
    Companions = 2,
    Bundles = 3,
    Subscriptions = 4,
    CocktailBar = 5,
    Profile = 6,
};

}  // namespace Core::Purchases
