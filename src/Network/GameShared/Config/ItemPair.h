#pragma once

#include <cstdint>
#include <string>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Config {

// An amount of one currency, item or static thing.
struct ItemPair {
    Wire::Text Id;
    std::uint32_t Count{};

    ItemPair() = default;
    ItemPair(std::string id, std::uint32_t count) : Id(std::move(id)), Count(count) {}

    // "{Id: gold, Count: 5}"
    std::string ToString() const;
    friend bool operator==(const ItemPair&, const ItemPair&) = default;
};
WIRE_RECORD(ItemPair, (0, Id), (1, Count));

}  // namespace GameShared::Config
