#pragma once

#include <cstdint>

// One of the client's enumerations that the configuration records carry: it lives under Network so that
// those records may include it, and keeps the client's namespace.
namespace Core::Purchases {

enum class InAppShopCategory : std::int32_t {
    HotOffers = 0,
    Blood = 1,
    Health = 2,
    Spells = 3,
    Specials = 4,
    LocationSkills = 5,
    Equipment = 6,
    Cosmetics = 7,
    Emotions = 8,
    Pets = 9,
    Food = 10,
    Toys = 11,
    Care = 12,
    Sets = 13,
    StarterPacks = 14,
    Rewards = 15,
    VIP = 16,
    MagicalSkills = 17,
    PhysicalSkills = 18,
    BloodSets = 19,
    Inventory = 20,
};

}  // namespace Core::Purchases
