#pragma once

#include <cstdint>
#include <vector>

#include "Network/GameShared/Config/ItemPair.h"
#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// A price: amounts in order; an empty list is free.
struct PriceConfig {
    Wire::List<ItemPair> Items;

    PriceConfig() = default;
    explicit PriceConfig(std::vector<ItemPair> items) : Items(std::move(items)) {}

    // A new list of the same length and order, each count times `m` (wrapping), zeros kept.
    static PriceConfig Multiply(const PriceConfig& a, std::uint32_t m);

    friend bool operator==(const PriceConfig&, const PriceConfig&) = default;
};
WIRE_RECORD(PriceConfig, (0, Items));

}  // namespace GameShared::Config
