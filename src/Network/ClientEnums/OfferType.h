#pragma once

#include <cstdint>

// One of the client's enumerations that the configuration records carry: it lives under Network so that
// those records may include it, and keeps the client's namespace.
namespace Core::Purchases {

enum class OfferType : std::int32_t {
    Product = 0,
    Gift = 1,
    StarterPack = 2,
};

}  // namespace Core::Purchases
