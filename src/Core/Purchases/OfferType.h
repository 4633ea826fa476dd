/*
 * Tells three kinds of offer apart by explicit 32-bit values.
 */
#pragma once

#include <cstdint>

namespace Core::Purchases {

enum class OfferType : std::int32_t {
    Product = 0,
    Gift = 1,
    StarterPack = 2,
};

}  // namespace Core::Purchases
