#pragma once

#include <cstdint>

// One of the client's enumerations that the configuration records carry: it lives under Network so that
// those records may include it, and keeps the client's namespace.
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
